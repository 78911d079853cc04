#pragma once

#include "engine/Core/Math.h"

#include <vector>

namespace Engine
{

enum class CollisionShapeKind
{
    Box,
    Sphere,
    Capsule,
    Cylinder,
    Hull,
};

/// A convex shape about its own origin. Capsules and cylinders stand along y.
struct CollisionShape
{
    CollisionShapeKind kind = CollisionShapeKind::Box;
    Vec3 size{1};             ///< Of a box, from side to side.
    float radius = 0.5f;      ///< Of a sphere, a capsule or a cylinder.
    float height = 1;         ///< Of a capsule, ends included, or a cylinder.
    std::vector<Vec3> points; ///< Of a hull, which wraps them.

    /// Round shapes stay round: their radius takes the largest factor across it.
    CollisionShape Scaled(Vec3 scale) const;
};

} // namespace Engine
