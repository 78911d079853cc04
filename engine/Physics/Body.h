#pragma once

#include "engine/Core/MathTypes.h"

#include <cstdint>

namespace Engine
{

/// Names a body of a `CollisionWorld`. Once the body is removed, the world no longer contains the id.
struct BodyId
{
    std::uint32_t index = 0;
    std::uint32_t generation = 0; ///< Zero names no body.

    explicit operator bool() const { return generation != 0; }
    // NOLINTNEXTLINE(modernize-use-nullptr): the zero is the one a defaulted comparison compares with.
    auto operator<=>(const BodyId&) const = default;
};

enum class BodyKind
{
    Solid,     ///< Blocks the others, and moves only when it is told to.
    Dynamic,   ///< Falls, bounces and is pushed about.
    Trigger,   ///< Blocks nothing, and is overlapped.
    Character, ///< Blocks nothing and finds its own way round the rest, so that two characters never meet.
};

/// How a dynamic body answers forces and contacts.
struct BodyMaterial
{
    float mass = 1;            ///< Kilograms; above zero.
    float friction = 0.6f;     ///< 0 slides for ever.
    float bounciness = 0;      ///< The share of its speed that it keeps in a bounce.
    float gravity = 20;        ///< Metres a second squared, downwards.
    float angularDrag = 0.05f; ///< The share of its spin that it loses in a second.
};

enum class ForceMode
{
    Force,          ///< Newtons, for one step.
    Acceleration,   ///< Metres a second squared, for one step, whatever the mass.
    Impulse,        ///< Newton seconds, at once.
    VelocityChange, ///< Metres a second, at once, whatever the mass.
};

/// What a force does to the velocity of a mass in one step of `seconds`.
inline Vec3 VelocityChangeOf(Vec3 force, ForceMode mode, float mass, float seconds)
{
    const bool lasts = mode == ForceMode::Force || mode == ForceMode::Acceleration;
    const bool weighs = mode == ForceMode::Force || mode == ForceMode::Impulse;
    return force * (lasts ? seconds : 1) / (weighs ? mass : 1);
}

/// Sets of bodies that a query may be kept to, a bit each. A body is in all of them unless it is taken out.
namespace Layers
{
inline constexpr std::uint32_t All = ~0u;
/// What a camera may not pass through, but must stop at: the level's own shape.
inline constexpr std::uint32_t CameraStop = 1u << 0;
} // namespace Layers

/// An upright capsule to query with. Without a length it is a sphere, and without a radius too, a point.
struct Probe
{
    Vec3 base{0}; ///< The centre of its lower end.
    float radius = 0;
    float length = 0; ///< From `base` up to the centre of its upper end.
};

/// Where a probe meets a body.
struct Hit
{
    BodyId body;
    Vec3 point{0};      ///< On the body.
    Vec3 normal{0};     ///< Out of the body, towards the probe.
    float distance = 0; ///< Of a sweep, the way travelled; of a contact, the gap, which is negative in an overlap.
};

/// A box along the world's axes.
struct BodyBounds
{
    Vec3 min{0};
    Vec3 max{0};
};

} // namespace Engine
