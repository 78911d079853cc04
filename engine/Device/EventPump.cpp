/*
 * Drains SDL's event queue and translates each event it knows into calls on Input or Device. Keys
 * are mapped by their physical scancode, and mouse and finger positions become pixels counted from
 * the bottom left. Fingers get small reusable numbers in place of the system's ids. Losing focus
 * lets go of everything held, while minimising or hiding the window also pauses the device.
 */
#include "engine/Device/EventPump.h"

#include "engine/Device/Device.h"
#include "engine/Device/Input.h"
#include "engine/Device/Window.h"

#include <SDL.h>

#include <algorithm>

namespace Engine
{
namespace
{

/// Keys that follow one another in the same order in both enumerations.
struct KeyRun
{
    SDL_Scancode first;
    SDL_Scancode last;
    Key firstKey;
};

// Only the ends of a run are written down, so inserting or reordering a Key inside one shifts the
// mapping of the keys after it.
constexpr KeyRun KeyRuns[] = {
    {SDL_SCANCODE_A, SDL_SCANCODE_0, Key::A},
    {SDL_SCANCODE_KP_1, SDL_SCANCODE_KP_0, Key::Keypad1},
    {SDL_SCANCODE_F1, SDL_SCANCODE_F12, Key::F1},
    {SDL_SCANCODE_KP_DIVIDE, SDL_SCANCODE_KP_ENTER, Key::KeypadDivide},
    {SDL_SCANCODE_RETURN, SDL_SCANCODE_SPACE, Key::Enter},
    {SDL_SCANCODE_RIGHT, SDL_SCANCODE_UP, Key::RightArrow},
    {SDL_SCANCODE_LCTRL, SDL_SCANCODE_LALT, Key::LeftControl},
    {SDL_SCANCODE_RCTRL, SDL_SCANCODE_RALT, Key::RightControl},
};

// The distance into the run carries over: SDL_SCANCODE_C is 2 past SDL_SCANCODE_A, so it gives
// Key::A + 2, which is Key::C. A code outside the runs gives Key::None, which Input::Press
// ignores.
Key KeyOf(SDL_Scancode code)
{
    for (const KeyRun& run : KeyRuns)
        if (code >= run.first && code <= run.last)
            return static_cast<Key>(static_cast<int>(run.firstKey) + (code - run.first));
    return Key::None;
}

} // namespace

void EventPump::Pump()
{
    for (SDL_Event event; SDL_PollEvent(&event);)
        Handle(event);
}

void EventPump::Handle(const SDL_Event& event)
{
    switch (event.type)
    {
    // Closing the window, SIGINT and SIGTERM all arrive as this.
    case SDL_QUIT:
        return _device.RequestQuit();
    case SDL_WINDOWEVENT:
        return HandleWindow(event.window.event);
    case SDL_KEYDOWN:
        return _input.Press(KeyOf(event.key.keysym.scancode));
    case SDL_KEYUP:
        return _input.Release(KeyOf(event.key.keysym.scancode));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return HandleMouseButton(event);
    case SDL_MOUSEMOTION:
        // SDL counts y downwards, hence the minus sign.
        _input.AddMouseTravel(Vec2(event.motion.xrel, -event.motion.yrel));
        return _input.AddPointerEvent(
            {PointerPhase::Move, PointerEvent::Mouse, ToPixels(event.motion.x, event.motion.y)});
    case SDL_MOUSEWHEEL:
        return _input.AddWheel({event.wheel.preciseX, event.wheel.preciseY});
    case SDL_FINGERDOWN:
        return HandleFinger(event.tfinger, PointerPhase::Down);
    case SDL_FINGERMOTION:
        return HandleFinger(event.tfinger, PointerPhase::Move);
    case SDL_FINGERUP:
        return HandleFinger(event.tfinger, PointerPhase::Up);
    }
}

void EventPump::HandleWindow(int change)
{
    switch (change)
    {
    case SDL_WINDOWEVENT_FOCUS_LOST:
        return ReleaseAll();
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        ReleaseAll();
        return _device.SetPaused(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        return _device.SetPaused(false);
    }
}

void EventPump::HandleMouseButton(const SDL_Event& event)
{
    const SDL_MouseButtonEvent& click = event.button;
    const bool isDown = event.type == SDL_MOUSEBUTTONDOWN;
    // The left button goes in as a pointer event only, because Input derives Key::MouseLeft from
    // it.
    if (click.button == SDL_BUTTON_LEFT)
        _input.AddPointerEvent(
            {isDown ? PointerPhase::Down : PointerPhase::Up, PointerEvent::Mouse, ToPixels(click.x, click.y)});
    else if (click.button == SDL_BUTTON_MIDDLE || click.button == SDL_BUTTON_RIGHT)
    {
        const Key key = click.button == SDL_BUTTON_MIDDLE ? Key::MouseMiddle : Key::MouseRight;
        isDown ? _input.Press(key) : _input.Release(key);
    }
}

void EventPump::HandleFinger(const SDL_TouchFingerEvent& finger, PointerPhase phase)
{
    auto slot = std::find(_fingers.begin(), _fingers.end(), finger.fingerId);
    if (slot == _fingers.end())
    {
        // A finger that is not being tracked, such as one still down after ReleaseAll, is ignored
        // until it touches anew.
        if (phase != PointerPhase::Down)
            return;
        // The lowest free number is reused: with fingers 0 and 1 down, lifting 0 makes the next
        // touch 0 again.
        slot = std::find(_fingers.begin(), _fingers.end(), std::nullopt);
        if (slot == _fingers.end())
            slot = _fingers.emplace(slot);
    }
    *slot = finger.fingerId;
    // The slot is emptied rather than erased, so the other fingers keep their numbers.
    if (phase == PointerPhase::Up)
        slot->reset();

    // SDL gives finger positions as fractions of the window from its top: y 0.25 in a window 800
    // pixels high becomes 600.
    const Vec2 position = Vec2(finger.x, 1 - finger.y) * Vec2(_window.PixelSize());
    _input.AddPointerEvent({phase, static_cast<int>(slot - _fingers.begin()), position});
}

void EventPump::ReleaseAll()
{
    _fingers.clear();
    _input.ReleaseAll();
}

Vec2 EventPump::ToPixels(int x, int y) const
{
    // At least 1, so that a window of no size does not cause a division by zero. With 400x300
    // points on 800x600 pixels, (100, 50) becomes (200, 500).
    const glm::ivec2 points = glm::max(_window.PointSize(), 1);
    return Vec2(x, points.y - y) * Vec2(_window.PixelSize()) / Vec2(points);
}

} // namespace Engine
