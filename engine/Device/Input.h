#pragma once

#include "engine/Device/InputSettings.h"
#include "engine/Device/PointerEvent.h"

#include <bitset>
#include <span>
#include <string_view>

namespace Engine
{

/// The keyboard, mouse and touches as one frame sees them. The window, or a test, feeds it between frames;
/// `BeginFrame` makes what was fed readable, and it then stands still until the next frame.
class Input
{
public:
    explicit Input(InputSettings settings = {});

    void Press(Key key);
    void Release(Key key);
    void AddPointerEvent(const PointerEvent& event);
    /// Travel in points (not pixels, so that looking around is as fast on a dense display), y up.
    void AddMouseTravel(Vec2 points);
    /// Notches, positive to the right and away from the user.
    void AddWheel(Vec2 notches);
    /// Lets go of every key and cancels every press, whose releases will go to another window.
    void ReleaseAll();

    void BeginFrame();

    /// A tap that began and ended between two frames counts as held for one.
    bool GetKey(Key key) const;
    bool GetKeyDown(Key key) const;
    bool GetKeyUp(Key key) const;

    /// Unsmoothed: keys give -1, 0 or 1. An unknown axis or button throws.
    float GetAxis(std::string_view name) const;
    bool GetButton(std::string_view name) const;
    bool GetButtonDown(std::string_view name) const;
    bool GetButtonUp(std::string_view name) const;

    /// This frame's pointer events, oldest first.
    std::span<const PointerEvent> PointerEvents() const { return _frame.pointerEvents; }
    Vec2 Wheel() const { return _frame.wheel; }
    /// Pixels from the bottom left corner of the window.
    Vec2 MousePosition() const { return _frame.mousePosition; }

private:
    using Keys = std::bitset<KeyCount>;

    struct State
    {
        Keys held;
        Keys pressed;
        std::vector<PointerEvent> pointerEvents;
        Vec2 mousePosition{0};
        Vec2 mouseTravel{0};
        Vec2 wheel{0};
    };

    static bool AnyOf(const Keys& state, std::span<const Key> keys);

    InputSettings _settings;
    State _fed;
    State _frame;
    Keys _heldLastFrame;
    /// The latest event of each pointer that is down.
    std::vector<PointerEvent> _presses;
};

} // namespace Engine
