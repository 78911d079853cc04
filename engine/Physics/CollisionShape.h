#pragma once

#include "engine/Core/MathTypes.h"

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
    /// From side to side. A round shape stays round, and is as wide as the largest size across it.
    Vec3 size{1};
    /// What a hull wraps, each stretched by `size`.
    std::vector<Vec3> points;
};

} // namespace Engine
