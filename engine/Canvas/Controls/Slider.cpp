/*
 * Turns a pointer's place along the handle's parent into a value from 0 to 1, and shows that value
 * through the anchors of the fill and the handle.
 */
#include "engine/Canvas/Controls/Slider.h"

#include "engine/Canvas/Rect.h"
#include "engine/Scene/Linker.h"

namespace Engine
{

void Slider::Describe(Fields& fields)
{
    fields("value", _value)("fill", _fill)("handle", _handle)("onValueChanged", onValueChanged);
    fields.Require("value", _value >= 0 && _value <= 1, "must be from 0 to 1");
}

void Slider::SetValue(float value)
{
    // Written so that a value that is not a number counts as 0.
    value = value > 0 ? std::min(value, 1.f) : 0;
    // An equal value ends here, so listeners hear only of changes, and find the new value already
    // stored and shown.
    if (std::exchange(_value, value) == value)
        return;
    Show();
    onValueChanged.Emit(value);
}

void Slider::OnDrag(const Pointer& pointer)
{
    if (!_handle)
        return;
    Rect& track = *_handle->GetObject().Parent()->GetInParents<Rect>();
    const float travel = track.Size().x - _handle->Size().x;
    // On a track 300 wide with a handle of 60, the travel is 240 and a local x of 60 gives 60 /
    // 240 + 0.5 = 0.75.
    SetValue(track.ScreenToLocal(pointer.position).x / travel + 0.5f);
}

void Slider::Show()
{
    if (_fill)
    {
        _fill->GetObject().SetActive(_value > 0);
        _fill->SetAnchor({{{0, 0}, {_value, 1}}});
    }
    if (_handle)
        _handle->SetAnchor(Anchor::Point({_value, 0.5f}));
}

} // namespace Engine
