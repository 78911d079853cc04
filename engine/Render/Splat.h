#pragma once

#include "engine/Core/Color.h"
#include "engine/Core/EnumName.h"

namespace Engine
{

/// The splat shader draws these from their numbers.
enum class SplatShape : std::uint8_t
{
    Glow,
    Disc,
    Ring,
    Star,
    Sparkle,
    Confetti,
    Streak,
    Blob
};

constexpr auto EnumNames(SplatShape)
{
    using enum SplatShape;
    return std::to_array<EnumName<SplatShape>>({{Glow, "Glow"},
                                                {Disc, "Disc"},
                                                {Ring, "Ring"},
                                                {Star, "Star"},
                                                {Sparkle, "Sparkle"},
                                                {Confetti, "Confetti"},
                                                {Streak, "Streak"},
                                                {Blob, "Blob"}});
}

/// A flat, unlit shape in the world: a particle, a blob of shadow, a debug mark.
struct Splat
{
    Vec3 center;
    /// From the centre to the middle of the right and top edges.
    Vec3 right;
    Vec3 up;
    Color color;
    SplatShape shape;
};

} // namespace Engine
