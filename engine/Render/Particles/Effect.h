#pragma once

#include "engine/Render/Splat.h"

namespace Engine
{

class Fields;

/// One stream of particles. A `Vec2` is a range from which each particle draws its value.
struct Emitter
{
    SplatShape shape = SplatShape::Disc;

    /// Particles at once, `delay` seconds after the effect starts.
    int burst = 0;
    float delay = 0;
    /// Particles a second from then on, for `duration` seconds or, with none, until the effect is stopped.
    float rate = 0;
    std::optional<float> duration;

    /// Where particles start: anywhere in a box of size `area`, and then `radius` along their way.
    Pose pose;
    Vec3 area{0};
    float radius = 0;
    /// Degrees from the emitter's up axis: 0 to 180 is a ball, and 90 a flat ring.
    Vec2 angle{0, 180};
    Vec2 speed{0};

    float gravity = 0;
    /// The rate, per second, at which speed dies away.
    float drag = 0;
    /// The most degrees a second, either way.
    float spin = 0;
    /// Lies level instead of facing the camera.
    bool flat = false;

    Vec2 life{1};
    /// Metres across.
    Vec2 size{0.2f};
    /// Each particle takes one.
    std::vector<Color> colors{Color()};
    /// Multipliers, spaced evenly from birth to death.
    std::vector<float> sizeOverLife{1};
    std::vector<Color> colorOverLife{Color()};

    void Describe(Fields& fields);
};

/// A particle effect.
struct Effect
{
    std::vector<Emitter> emitters;

    void Describe(Fields& fields);
};

} // namespace Engine
