#pragma once

#include <cstdint>

namespace Engine
{

/// The frame's clocks, in seconds. The application advances them; the game sets `scale` and `targetFrameRate`.
struct Time
{
    static constexpr float FixedStep = 1.0f / 60;
    /// The most game time that one frame may take, so that a stall never throws anyone through a floor.
    static constexpr float MaxDelta = 0.1f;

    /// Game time, which `scale` slows or stops.
    float delta = 0;
    double now = 0;

    /// Time as it passes for the player. `realDelta` is capped like `delta`; `realNow` is not.
    float realDelta = 0;
    double realNow = 0;

    /// How far game time has run past the last fixed step, from 0 to 1 step.
    float interpolation = 0;
    std::int64_t frame = 0;

    float scale = 1;
    /// Stops game time whatever the scale, for something from outside that covers the game.
    bool held = false;
    /// Frames a second; 0 or less follows the display.
    int targetFrameRate = 0;
};

} // namespace Engine
