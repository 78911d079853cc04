#pragma once

#include "engine/Core/MathTypes.h"

#include <array>

namespace Engine
{

/// An upright rectangle, y up.
struct Area
{
    Vec2 min{0};
    Vec2 max{0};

    static Area Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.f; }
    /// The point that lies a share of the way from `min` to `max` on each axis.
    Vec2 At(Vec2 share) const { return min + Size() * share; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    /// Width times height, and none for an empty area.
    float Extent() const { return IsEmpty() ? 0 : Size().x * Size().y; }
    bool Contains(Vec2 point) const
    {
        return point.x >= min.x && point.y >= min.y && point.x < max.x && point.y < max.y;
    }

    Area Grown(float by) const { return {min - by, max + by}; }
    Area Moved(Vec2 by) const { return {min + by, max + by}; }
    /// The largest area of these proportions that fits inside, centred.
    Area Fitted(Vec2 proportions) const
    {
        const Vec2 scales = Size() / proportions;
        return Around(Center(), proportions * glm::min(scales.x, scales.y));
    }
    Area Intersection(const Area& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }

    /// The nine parts that the edges of `middle` cut it into, row by row from the bottom left.
    std::array<Area, 9> Slices(const Area& middle) const;

    bool operator==(const Area&) const = default;
};

/// A scale, a turn and a move in the plane.
struct Affine
{
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0};

    Vec2 Turn(Vec2 vector) const { return x * vector.x + y * vector.y; }
    Vec2 operator*(Vec2 point) const { return origin + Turn(point); }
    Affine operator*(const Affine& inner) const { return {Turn(inner.x), Turn(inner.y), *this * inner.origin}; }

    float Determinant() const { return x.x * y.y - x.y * y.x; }
    /// The point that this maps onto `point`; zero when this is scaled to nothing.
    Vec2 Unmap(Vec2 point) const;
    /// The smallest area that holds all of `area` once it is mapped.
    Area Bounds(const Area& area) const;
};

} // namespace Engine
