/*
 * Sweeps a circle along a smoothed path and closes both ends with half balls. SmoothPath adds
 * points between the given ones, a first pass finds the rotation of each ring, and a single sheet
 * then covers both ends and the length.
 */
#include "engine/Render/Meshes/TubeBuilder.h"

#include "engine/Core/Math.h"
#include "engine/Render/Meshes/Curves.h"
#include "engine/Render/Meshes/Shape.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

namespace Engine
{
using namespace Curves;

namespace
{

// The curve passes through the given points, and an end point stands in for its missing neighbour.
// The path must hold at least one point. Two points make a straight line, which needs nothing in
// between.
std::vector<Vec3> SmoothPath(const std::vector<Vec3>& path, float fineness)
{
    const std::size_t last = path.size() - 1;
    std::vector<Vec3> smooth{path.front()};
    for (std::size_t i = 0; i < last; ++i)
    {
        const std::size_t steps = last > 1 ? StepsOf(glm::distance(path[i], path[i + 1]), fineness) : 1;
        for (std::size_t step = 1; step <= steps; ++step)
            smooth.push_back(glm::catmullRom(path[i > 0 ? i - 1 : 0], path[i], path[i + 1], path[std::min(i + 2, last)],
                                             Share(step, steps)));
    }
    return smooth;
}

} // namespace

Shell BuildTube(const Shape& shape, float fineness)
{
    const std::vector<Vec3> path = SmoothPath(shape.path, fineness);
    const std::size_t last = path.size() - 1;
    const std::size_t sides = SidesOf(shape.radius * std::max(shape.taper, 1.0f), fineness);
    const std::size_t endRings = sides / 4;

    // Each ring is the one before, turned as little as possible, so the tube never twists.
    std::vector<Quat> rings;
    for (std::size_t i = 0; i <= last; ++i)
    {
        const Vec3 along = path[std::min(i + 1, last)] - path[i > 0 ? i - 1 : 0];
        const Quat before = i > 0 ? rings.back() : NoRotation;
        rings.push_back(Quat(before * Axis::Forward, NormalizeOrZero(along)) * before);
    }

    Shell shell;
    shell.AddSheet(
        sides + 1, path.size() + 2 * endRings,
        [&](std::size_t side, std::size_t row)
        {
            // With 3 end rings and 5 path points, rows 0 to 3 stay at point 0 and rise from -90 to
            // 0 degrees, rows 3 to 7 walk the path, and rows 7 to 10 stay at point 4 and rise to
            // 90.
            const std::size_t i = std::clamp(row, endRings, endRings + last) - endRings;
            const Vec2 rise = OnCircle(90 * (Share(row - i, endRings) - 1));
            const Vec3 normal = rings[i] * Vec3(OnCircle(360 * Share(side, sides)) * rise.x, rise.y);
            return ShellPoint{path[i] + normal * shape.radius * glm::mix(1.0f, shape.taper, Share(i, last)), normal};
        });
    return shell;
}

} // namespace Engine
