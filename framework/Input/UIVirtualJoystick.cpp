/*
 * Moves the stick's base under the first finger, turns the finger's distance from it into a tilt
 * and emits that tilt in each update until release. The finger's id guards the whole path: it is
 * taken on pointer down, checked on drag and up, and dropped in Release.
 */
#include "framework/Input/UIVirtualJoystick.h"

#include "engine/Canvas/Rect.h"
#include "engine/Scene/Linker.h"

namespace Korvane
{
using namespace Engine;

namespace
{
/// The stick is at full tilt when the finger is the base's size over this from its centre.
constexpr float Gain = 2.5f;
} // namespace

void UIVirtualJoystick::Describe(Fields& fields)
{
    fields.Required("joystickArea", _joystickArea)
        .Required("containerRect", _containerRect)
        .Required("handleRect", _handleRect);
    fields("joystickRange", _joystickRange)("joystickOutputEvent", joystickOutputEvent);
    fields("invertXOutputValue", _invertXOutputValue)("invertYOutputValue", _invertYOutputValue);
}

void UIVirtualJoystick::OnPointerDown(const Pointer& pointer)
{
    // A second finger neither moves the base nor takes the stick over.
    if (_finger)
        return;
    _finger = pointer.id;
    // The layout keeps the base's home, also when the screen is turned meanwhile.
    const Vec2 fromHome = _joystickArea->ScreenToLocal(pointer.position) - _containerRect->Center();
    // The base has to move first, because OnDrag measures the tilt from it. The touch then starts
    // close to zero tilt.
    _containerRect->GetObject().SetLocalPosition({fromHome, 0});
    OnDrag(pointer);
}

void UIVirtualJoystick::OnDrag(const Pointer& pointer)
{
    // Without a finger the optional is empty and equals no id, so stray drags are ignored as well.
    if (_finger != pointer.id)
        return;
    // On a base 200 wide, a finger 40 to the right gives 40 / 200 * 2.5 = 0.5, and 80 gives the
    // full 1.
    Vec2 tilt = _containerRect->ScreenToLocal(pointer.position) / _containerRect->Size() * Gain;
    // Shorter tilts keep their length, and a zero vector never reaches normalize.
    if (glm::dot(tilt, tilt) > 1)
        tilt = glm::normalize(tilt);
    // Inversion touches only the reported value; the knob below still follows the finger.
    _outputPosition = tilt * Vec2{_invertXOutputValue ? -1 : 1, _invertYOutputValue ? -1 : 1};
    _handleRect->GetObject().SetLocalPosition({tilt * _joystickRange, 0});
}

void UIVirtualJoystick::OnPointerUp(const Pointer& pointer)
{
    if (_finger == pointer.id)
        Release();
}

void UIVirtualJoystick::OnUpdate(float)
{
    // A finger held still may send no drags, so the last tilt is repeated here.
    if (_finger)
        joystickOutputEvent.Emit(_outputPosition);
}

// Also runs on deactivation, with or without a finger, which is why the parts are checked before
// use. The zero tells listeners to stop, as OnUpdate emits nothing once the finger is gone.
void UIVirtualJoystick::Release()
{
    _finger.reset();
    joystickOutputEvent.Emit(Vec2{0});
    for (const Handle<Rect>& part : {_containerRect, _handleRect})
        if (part)
            part->GetObject().SetLocalPosition(Vec3{0});
}

} // namespace Korvane
