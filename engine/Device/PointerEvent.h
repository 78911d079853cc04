#pragma once

#include "engine/Core/MathTypes.h"

namespace Engine
{

enum class PointerPhase
{
    Down,
    Move,
    Up,
    /// The press ended without a release, as when the window loses focus: let go, but do not click.
    Cancel,
};

/// One step of the mouse (with its left button) or of a finger. The mouse also moves while it is not pressed.
struct PointerEvent
{
    static constexpr int Mouse = -1;

    PointerPhase phase = PointerPhase::Move;
    /// `Mouse`, or a finger's number from 0, which stays its own until it lifts.
    int pointer = Mouse;
    /// Pixels from the bottom left corner of the window.
    Vec2 position{0};
};

} // namespace Engine
