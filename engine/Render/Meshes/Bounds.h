#pragma once

#include "engine/Core/MathTypes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine
{

/// A box along the axes; empty until it is given a point.
struct Bounds
{
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return (min + max) / 2.0f; }
    Vec3 HalfSize() const { return (max - min) / 2.0f; }
    float Diagonal() const { return glm::distance(min, max); }
    float DistanceTo(Vec3 point) const { return glm::distance(point, glm::clamp(point, min, max)); }

    void Include(Vec3 point) { Include(Bounds{point, point}); }
    void Include(const Bounds& other)
    {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }

    /// Whether the straight way from `from` to `to` passes through the box, its ends included.
    bool IsCrossed(Vec3 from, Vec3 to) const
    {
        const Vec3 way = to - from;
        float enter = 0, leave = 1;
        for (int axis = 0; axis < 3; ++axis)
        {
            if (std::abs(way[axis]) < 1e-9f)
            {
                if (from[axis] < min[axis] || from[axis] > max[axis])
                    return false;
                continue;
            }
            const float a = (min[axis] - from[axis]) / way[axis];
            const float b = (max[axis] - from[axis]) / way[axis];
            enter = std::max(enter, std::min(a, b));
            leave = std::min(leave, std::max(a, b));
        }
        return enter <= leave;
    }

    /// The box round this one once it has been moved.
    Bounds Transformed(const Mat4& matrix) const
    {
        if (IsEmpty())
            return {};
        const Vec3 center(matrix * Vec4(Center(), 1));
        const Vec3 half = HalfSize();
        const Vec3 reach(glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z);
        return {center - reach, center + reach};
    }
};

} // namespace Engine
