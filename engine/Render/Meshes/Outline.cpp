/*
 * Prepares flat outlines for sweeping and cuts polygons into triangles. `TraceOutline` drops
 * repeated points, turns closed lines anticlockwise, moves the corners by the inset and then emits
 * one or more points with normals for each corner. `Triangulate` clips ears and returns indices
 * into the polygon it was given. Both lean on the anticlockwise order: it puts the outside on the
 * right and makes convex turns positive.
 */
#include "engine/Render/Meshes/Outline.h"

#include "engine/Core/Math.h"

#include <algorithm>

namespace Engine
{
namespace
{

/// The cosine of the sharpest turn that still counts as part of a curve: 32 degrees.
constexpr float SlightCorner = 0.85f;
// Points closer than this count as one.
constexpr float Tiny = 1e-6f;

// Positive when `b` points anticlockwise of `a`, and twice the signed area of the triangle they
// span.
float Cross(Vec2 a, Vec2 b)
{
    return a.x * b.y - a.y * b.x;
}

// Travelling along (1, 0) gives (0, -1).
Vec2 RightOf(Vec2 direction)
{
    return Vec2(NormalizeOrZero({direction.y, -direction.x, 0}));
}

bool Coincide(Vec2 a, Vec2 b)
{
    return glm::distance(a, b) < Tiny;
}

// Sums twice the signed area, which is negative for a clockwise polygon.
bool IsClockwise(std::span<const Vec2> polygon)
{
    float area = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i)
        area += Cross(polygon[i], polygon[(i + 1) % polygon.size()]);
    return area < 0;
}

/// A corner and the unit directions of the edges that meet in it.
struct Corner
{
    Vec2 position;
    Vec2 in;
    Vec2 out;
};

// A slight corner becomes one point with an averaged normal. A marked one becomes `steps` + 1
// points; with no reach and one step, those are two points in the same place, each with the normal
// of its own edge.
void AddCorner(Outline& outline, const Corner& corner, CornerRounding rounding)
{
    if (glm::dot(corner.in, corner.out) > SlightCorner)
    {
        outline.push_back({corner.position, RightOf(corner.in + corner.out)});
        return;
    }
    const Vec2 start = corner.position - corner.in * rounding.reach;
    const Vec2 end = corner.position + corner.out * rounding.reach;
    for (int step = 0; step <= rounding.steps; ++step)
    {
        const float t = static_cast<float>(step) / static_cast<float>(rounding.steps);
        // Two rounds of mixing trace a quadratic curve that leaves along one edge and arrives
        // along the other, with the corner as its control point.
        outline.push_back({glm::mix(glm::mix(start, corner.position, t), glm::mix(corner.position, end, t), t),
                           RightOf(glm::mix(corner.in, corner.out, t))});
    }
}

std::vector<Corner> CornersOf(const std::vector<Vec2>& points, bool closed, float inset)
{
    std::vector<Corner> corners;
    const std::size_t count = points.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        const Vec2 in = glm::normalize(points[i] - points[(i + count - 1) % count]);
        const Vec2 out = glm::normalize(points[(i + 1) % count] - points[i]);
        // The ends of an open line have one real edge, so it serves as both directions. Such an
        // end always counts as slight and is never rounded.
        Corner corner{points[i], closed || i > 0 ? in : out, closed || i + 1 < count ? out : in};
        // Slides the corner to where the two shifted edges meet. With an inset of 0.1, a square's
        // corner at (0, 0) has normals (-1, 0) and (0, -1) and moves to (0.1, 0.1). The floor of
        // 0.1 limits the shift where the line nearly doubles back.
        corner.position -=
            inset * (RightOf(corner.in) + RightOf(corner.out)) / std::max(1 + glm::dot(corner.in, corner.out), 0.1f);
        corners.push_back(corner);
    }
    return corners;
}

// An ear turns left and holds no other remaining point, its border included. Points that coincide
// with its corners are ignored, which also passes over the corners themselves.
bool IsEar(std::span<const Vec2> polygon, std::span<const std::size_t> left, std::array<std::size_t, 3> triangle)
{
    const Vec2 a = polygon[triangle[0]], b = polygon[triangle[1]], c = polygon[triangle[2]];
    const auto isInside = [&](std::size_t index)
    {
        const Vec2 p = polygon[index];
        return !Coincide(p, a) && !Coincide(p, b) && !Coincide(p, c) && Cross(b - a, p - a) >= 0 &&
               Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
    };
    return Cross(b - a, c - b) > 0 && std::none_of(left.begin(), left.end(), isInside);
}

} // namespace

Outline TraceOutline(std::vector<Vec2> points, bool closed, CornerRounding rounding, float inset)
{
    // `unique` compares neighbours only, so a closed line that repeats its first point at the end
    // needs the check below.
    points.erase(std::unique(points.begin(), points.end(), Coincide), points.end());
    if (closed && points.size() > 1 && Coincide(points.front(), points.back()))
        points.pop_back();
    if (closed && IsClockwise(points))
        std::reverse(points.begin(), points.end());
    const std::size_t count = points.size();
    if (count < 2)
        return {};

    Outline outline;
    const std::vector<Corner> corners = CornersOf(points, closed, inset);
    for (std::size_t i = 0; i < count; ++i)
    {
        // Neighbouring curves share the edge between them.
        const Vec2 here = corners[i].position;
        const float room = std::min(glm::distance(here, corners[(i + count - 1) % count].position),
                                    glm::distance(here, corners[(i + 1) % count].position));
        // Reach stops at half the shorter edge: 0.5 asked on an edge of 0.6 becomes 0.3. Steps
        // follow the reach asked for, not the trimmed one, so insets of one outline keep matching
        // points.
        AddCorner(outline, corners[i], {std::min(rounding.reach, room / 2), rounding.reach > 0 ? rounding.steps : 1});
    }
    if (closed)
        outline.push_back(outline.front());
    return outline;
}

std::vector<std::array<std::size_t, 3>> Triangulate(std::span<const Vec2> polygon)
{
    std::vector<std::size_t> left;
    // Skips a point that equals its successor, such as a crisp corner's twin or the closing point,
    // while keeping the original numbering.
    for (std::size_t i = 0; i < polygon.size(); ++i)
        if (!Coincide(polygon[i], polygon[(i + 1) % polygon.size()]))
            left.push_back(i);

    // Clips ears until none is left, which also ends the work on a polygon that crosses itself.
    std::vector<std::array<std::size_t, 3>> triangles;
    // `misses` counts failures in a row; a full round without an ear ends the loop. A convex
    // square gives (3, 0, 1) and then (1, 2, 3).
    for (std::size_t at = 0, misses = 0; left.size() >= 3 && misses < left.size(); ++at)
    {
        at %= left.size();
        const std::array triangle{left[(at + left.size() - 1) % left.size()], left[at], left[(at + 1) % left.size()]};
        if (!IsEar(polygon, left, triangle))
        {
            ++misses;
            continue;
        }
        triangles.push_back(triangle);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
        misses = 0;
    }
    return triangles;
}

} // namespace Engine
