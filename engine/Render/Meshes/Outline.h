#pragma once

#include "engine/Core/MathTypes.h"

#include <array>
#include <span>
#include <vector>

namespace Engine
{

struct OutlinePoint
{
    Vec2 position{0};
    Vec2 normal{0};
};

/// A flat line that shapes are swept from. It runs anticlockwise, so its outside is on the right.
using Outline = std::vector<OutlinePoint>;

struct CornerRounding
{
    /// How far from a corner the curve starts.
    float reach = 0;
    int steps = 1;
};

/// Slight corners are shaded smooth. A marked one is rounded or, with no reach, gets two points to stay crisp.
/// A closed outline may be given either way round, and ends with its first point. `inset` moves every edge inwards
/// and never changes the number of points.
Outline TraceOutline(std::vector<Vec2> points, bool closed, CornerRounding rounding, float inset = 0);

/// Cuts an anticlockwise polygon, which may be concave, into triangles of its points' numbers.
std::vector<std::array<std::size_t, 3>> Triangulate(std::span<const Vec2> polygon);

} // namespace Engine
