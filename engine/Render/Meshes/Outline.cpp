#include "engine/Render/Meshes/Outline.h"

#include <algorithm>

namespace Engine
{
namespace
{

/// The cosine of the sharpest turn that still counts as part of a curve: 32 degrees.
constexpr float SlightCorner = 0.85f;
constexpr float Tiny = 1e-6f;

float Cross(Vec2 a, Vec2 b)
{
    return a.x * b.y - a.y * b.x;
}

Vec2 RightOf(Vec2 direction)
{
    return Vec2(NormalizeOrZero({direction.y, -direction.x, 0}));
}

bool Coincide(Vec2 a, Vec2 b)
{
    return glm::distance(a, b) < Tiny;
}

bool IsClockwise(std::span<const Vec2> polygon)
{
    float area = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i)
        area += Cross(polygon[i], polygon[(i + 1) % polygon.size()]);
    return area < 0;
}

void AddCorner(Outline& outline, Vec2 corner, Vec2 in, Vec2 out, CornerRounding rounding)
{
    const Vec2 before = RightOf(in);
    const Vec2 after = RightOf(out);
    const float cosine = glm::dot(before, after);
    const Vec2 miter = (before + after) / std::max(1 + cosine, 0.1f);
    if (cosine > SlightCorner)
    {
        outline.push_back({corner, glm::normalize(miter), miter});
        return;
    }

    const float reach = std::min({rounding.reach, glm::length(in) / 2, glm::length(out) / 2});
    const Vec2 start = corner - glm::normalize(in) * reach;
    const Vec2 end = corner + glm::normalize(out) * reach;
    const int steps = reach > 0 ? rounding.steps : 1;
    for (int step = 0; step <= steps; ++step)
    {
        const float t = static_cast<float>(step) / static_cast<float>(steps);
        outline.push_back({glm::mix(glm::mix(start, corner, t), glm::mix(corner, end, t), t),
                           RightOf(glm::mix(glm::normalize(in), glm::normalize(out), t)), miter});
    }
}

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

Outline TraceOutline(std::vector<Vec2> corners, bool closed, CornerRounding rounding)
{
    corners.erase(std::unique(corners.begin(), corners.end(), Coincide), corners.end());
    if (closed && corners.size() > 1 && Coincide(corners.front(), corners.back()))
        corners.pop_back();
    if (closed && IsClockwise(corners))
        std::reverse(corners.begin(), corners.end());

    Outline outline;
    const std::size_t count = corners.size();
    if (count < 2)
        return outline;
    for (std::size_t i = 0; i < count; ++i)
    {
        const Vec2 in = corners[i] - corners[(i + count - 1) % count];
        const Vec2 out = corners[(i + 1) % count] - corners[i];
        AddCorner(outline, corners[i], closed || i > 0 ? in : out, closed || i + 1 < count ? out : in, rounding);
    }
    if (closed)
        outline.push_back(outline.front());
    return outline;
}

std::vector<std::array<std::size_t, 3>> Triangulate(std::span<const Vec2> polygon)
{
    std::vector<std::size_t> left;
    for (std::size_t i = 0; i < polygon.size(); ++i)
        if (!Coincide(polygon[i], polygon[(i + 1) % polygon.size()]))
            left.push_back(i);

    // Clips ears until none is left, which also ends the work on a polygon that crosses itself.
    std::vector<std::array<std::size_t, 3>> triangles;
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
