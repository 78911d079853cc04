/*
 * Collects input in _fed as it arrives and copies it to _frame once per frame, where the getters
 * read it. Presses and releases change the held keys, while presses, pointer events, travel and
 * wheel pile up until BeginFrame takes them. Pointer events also drive the left mouse button, and
 * _presses remembers which pointers are down so that they can be cancelled.
 */
#include "engine/Device/Input.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Engine
{
namespace
{

std::size_t Bit(Key key)
{
    return static_cast<std::size_t>(key);
}

// There is a handful of names, and walking them spares every read a temporary string.
template <class T>
const T& Named(const std::map<std::string, T>& entries, std::string_view name)
{
    for (const auto& [key, entry] : entries)
        if (key == name)
            return entry;
    throw std::invalid_argument(fmt::format("The input settings have no axis or button \"{}\"", name));
}

} // namespace

Input::Input(InputSettings settings) : _settings(std::move(settings)) {}

void Input::Press(Key key)
{
    // A key that is already held is skipped, so the system's key repeat does not count as new
    // presses.
    if (key == Key::None || _fed.held[Bit(key)])
        return;
    _fed.held.set(Bit(key));
    _fed.pressed.set(Bit(key));
    // The way to the press is no part of the drag that it begins.
    if (key == Key::MouseLeft)
        _fed.mouseTravel = Vec2{0};
}

void Input::Release(Key key)
{
    // The pressed bit stays set, so a tap shorter than a frame is still seen.
    _fed.held.reset(Bit(key));
}

void Input::AddPointerEvent(const PointerEvent& event)
{
    const bool isMouse = event.pointer == PointerEvent::Mouse;
    // The pointer's old entry is removed and put back only while it is down, so each pointer has
    // at most one. A move with no press before it adds none.
    const bool wasDown = std::erase_if(_presses, [&](const auto& press) { return press.pointer == event.pointer; }) > 0;
    const bool isDown = event.phase == PointerPhase::Down || (wasDown && event.phase == PointerPhase::Move);
    if (isDown)
        _presses.push_back(event);

    if (isMouse)
    {
        _fed.mousePosition = event.position;
        isDown ? Press(Key::MouseLeft) : Release(Key::MouseLeft);
    }

    // What is left of a cancelled press is of no use to anyone.
    if (isDown || wasDown || (isMouse && event.phase == PointerPhase::Move))
        _fed.pointerEvents.push_back(event);
}

void Input::AddMouseTravel(Vec2 points)
{
    _fed.mouseTravel += points;
}

void Input::AddWheel(Vec2 notches)
{
    _fed.wheel += notches;
}

void Input::ReleaseAll()
{
    _fed.held.reset();
    for (const PointerEvent& press : _presses)
        _fed.pointerEvents.push_back({PointerPhase::Cancel, press.pointer, press.position});
    _presses.clear();
}

void Input::BeginFrame()
{
    // This must be saved before _frame is overwritten, since the release getters compare the two.
    _heldLastFrame = _frame.held;
    _frame = _fed;
    // After a short tap GetKey is true for this frame, and GetKeyUp is true in the next.
    _frame.held |= _fed.pressed;

    // Held keys and the mouse position are states rather than events, so they carry over.
    _fed.pressed.reset();
    _fed.pointerEvents.clear();
    _fed.mouseTravel = _fed.wheel = Vec2{0};
}

bool Input::GetKey(Key key) const
{
    return _frame.held[Bit(key)];
}

bool Input::GetKeyDown(Key key) const
{
    return _frame.pressed[Bit(key)];
}

bool Input::GetKeyUp(Key key) const
{
    return _heldLastFrame[Bit(key)] && !_frame.held[Bit(key)];
}

float Input::GetAxis(std::string_view name) const
{
    const InputAxis& axis = Named(_settings.axes, name);
    // Each side counts once however many of its keys are held, and opposite sides cancel out. With
    // a positive key held, mouse (0.1, 0) and a travel of 5 points right, the result is 1 + 0.5 =
    // 1.5.
    const int keys = AnyOf(_frame.held, axis.positive) - AnyOf(_frame.held, axis.negative);
    return static_cast<float>(keys) + glm::dot(axis.mouse, _frame.mouseTravel);
}

bool Input::GetButton(std::string_view name) const
{
    return AnyOf(_frame.held, Named(_settings.buttons, name));
}

bool Input::GetButtonDown(std::string_view name) const
{
    return AnyOf(_frame.pressed, Named(_settings.buttons, name));
}

bool Input::GetButtonUp(std::string_view name) const
{
    // Letting go of one key does not release the button while another of its keys is held.
    return AnyOf(_heldLastFrame, Named(_settings.buttons, name)) && !GetButton(name);
}

bool Input::AnyOf(const Keys& state, std::span<const Key> keys)
{
    return std::any_of(keys.begin(), keys.end(), [&](Key key) { return state[Bit(key)]; });
}

} // namespace Engine
