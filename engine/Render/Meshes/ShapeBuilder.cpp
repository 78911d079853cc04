/*
 * Turns the description of a solid into triangles with normals. BuildShell picks a builder by
 * kind: round solids draw a profile of radius and height for Revolve, flat outlines go through
 * Extrusion, and boxes and tubes lay out their own sheets. Builders may lay down triangles without
 * area, since the shell drops them as they are added. A covered top is cut last, out of the
 * finished shell.
 */
#include "engine/Render/Meshes/ShapeBuilder.h"

#include "engine/Core/Math.h"
#include "engine/Render/Meshes/Curves.h"
#include "engine/Render/Meshes/Shape.h"
#include "engine/Render/Meshes/TubeBuilder.h"

#include <algorithm>

namespace Engine
{
using namespace Curves;

namespace
{

// Adds part of an ellipse, both ends included. Angles are in degrees and `sides` counts a full
// turn: with 10 sides a quarter takes ceil(2.5) = 3 steps, and so 4 points.
void AddArc(Outline& outline, Vec2 center, Vec2 radii, float from, float to, std::size_t sides)
{
    const auto steps = static_cast<std::size_t>(std::ceil(static_cast<float>(sides) * (to - from) / 360));
    for (std::size_t step = 0; step <= steps; ++step)
    {
        const Vec2 direction = OnCircle(glm::mix(from, to, Share(step, steps)));
        // Dividing by the radii keeps the normal square to an ellipse, where the direction alone
        // would only suit a circle. Neither radius may be 0.
        outline.push_back({center + direction * radii, glm::normalize(direction / radii)});
    }
}

/// Turns a profile of (radius, height) about y. Part of a turn is centred on +z and closed at both ends.
Shell Revolve(const Shape& shape, const Outline& profile, float fineness, float depthRatio = 1)
{
    float radius = 0;
    for (const OutlinePoint& point : profile)
        radius = std::max(radius, point.position.x);
    const std::size_t sides = shape.sides > 0 ? static_cast<std::size_t>(shape.sides) : SidesOf(radius, fineness);
    // 12 sides over an arc of 90 degrees give 3 steps and 4 columns. A full turn ends on a second
    // copy of its first column.
    const auto steps = static_cast<std::size_t>(std::ceil(static_cast<float>(sides) * shape.arc / 360));

    Shell shell;
    shell.AddSheet(steps + 1, profile.size(),
                   [&](std::size_t step, std::size_t row)
                   {
                       const Quat turn = Yaw(shape.arc * (Share(step, steps) - 0.5f));
                       const OutlinePoint& point = profile[row];
                       return ShellPoint{turn * Vec3(0, point.position.y, point.position.x),
                                         turn * Vec3(0, point.normal.y, point.normal.x)};
                   });
    // The further -90 degrees lay the profile's x axis along the sheet's first or last column. The
    // caps are added before the depth is scaled, so they are squeezed along with the sheet.
    if (shape.arc < 360)
        for (const float end : {-1.0f, 1.0f})
            shell.AddCap(profile, glm::mat4_cast(Yaw(end * shape.arc / 2 - 90)),
                         Yaw(end * shape.arc / 2) * Axis::Right * end);

    for (ShellPoint& point : shell.points)
    {
        point.position.z *= depthRatio;
        // Normals are divided where positions are multiplied, which keeps them square to the
        // stretched surface.
        point.normal.z /= depthRatio;
    }
    // Comes after the scaling, because flat normals are worked out from the final positions.
    if (shape.sides > 0)
        shell.Facet();
    return shell;
}

CornerRounding RoundingOf(const Shape& shape, float fineness)
{
    return {shape.round, static_cast<int>(StepsOf(shape.round, fineness))};
}

/// The eighths of a ball, pulled apart to the corners.
Shell Box(const Shape& shape, float fineness)
{
    const Vec3 half = shape.size / 2.0f;
    // Keeps the core from going negative: a box of 2 by 1 by 1 with a rounding of 0.7 gets a
    // radius of 0.5 and a core of 0.5 by 0 by 0.
    const float radius = std::min({shape.round, half.x, half.y, half.z});
    const Vec3 core = half - radius;
    const std::size_t steps = StepsOf(radius, fineness);
    const std::size_t run = steps + 1;

    Shell shell;
    // Each quarter turn has its own run of columns, and each half of the height its own run of
    // rows. Where two runs meet the normal is the same but the corner differs, so the cells
    // between them become the flat sides. The one extra column comes back to the first corner and
    // closes the ring.
    shell.AddSheet(4 * run + 1, 2 * run,
                   [&](std::size_t column, std::size_t row)
                   {
                       // NOLINTBEGIN(bugprone-integer-division): whole quarters of the sphere.
                       const auto quarter = static_cast<float>(column / run);
                       const auto upper = static_cast<float>(row / run);
                       // NOLINTEND(bugprone-integer-division)
                       const Vec2 around = OnCircle(90 * (quarter + Share(column % run, steps)));
                       const Vec2 rise = OnCircle(90 * (upper - 1 + Share(row % run, steps)));
                       const Vec2 corner = glm::sign(OnCircle(90 * quarter + 45));
                       const Vec3 normal(around.x * rise.x, rise.y, around.y * rise.x);
                       return ShellPoint{core * Vec3(corner.x, 2 * upper - 1, corner.y) + normal * radius, normal};
                   });
    for (const float side : {-1.0f, 1.0f})
        shell.AddSheet(
            2, 2,
            [&](std::size_t x, std::size_t z) {
                return ShellPoint{{x ? core.x : -core.x, side * half.y, z ? core.z : -core.z}, side * Axis::Up};
            });
    return shell;
}

// A cut of 0.25 starts the arc at asin(-0.5) = -30 degrees, and one of 0.5 at the equator. The cut
// must lie within 0 to 1 for the arcsine to exist.
Shell Sphere(const Shape& shape, float fineness)
{
    const Vec2 radii = Vec2(shape.size) / 2.0f;
    const float from = glm::degrees(std::asin(2 * shape.cut - 1));
    Outline profile;
    // The flat base runs from the axis to the rim. The arc then repeats the rim point with its own
    // normal, which keeps that edge sharp.
    if (shape.cut > 0)
        profile = {{OnCircle(from) * Vec2(0, radii.y), {0, -1}}, {OnCircle(from) * radii, {0, -1}}};
    AddArc(profile, Vec2(0), radii, from, 90, SidesOf((radii.x + radii.y) / 2, fineness));
    return Revolve(shape, profile, fineness, shape.size.z / shape.size.x);
}

// Two quarter arcs, with the sheet between them as the wall. A width of 1 and a height of 3 put
// the lower centre at 0.5 - 1.5 = -1. A height below the width flattens the ends.
Shell Capsule(const Shape& shape, float fineness)
{
    const Vec2 low(shape.size.x / 2, std::min(shape.size.x, shape.size.y) / 2);
    // A taper of 0 would give radii of 0, by which AddArc divides.
    const Vec2 high = low * std::max(shape.taper, 0.01f);
    Outline profile;
    AddArc(profile, {0, low.y - shape.size.y / 2}, low, -90, 0, SidesOf(low.x, fineness));
    AddArc(profile, {0, shape.size.y / 2 - high.y}, high, 0, 90, SidesOf(high.x, fineness));
    return Revolve(shape, profile, fineness, shape.size.z / shape.size.x);
}

Shell Cylinder(const Shape& shape, float taper, float fineness)
{
    const Vec2 half = Vec2(shape.size) / 2.0f;
    std::vector<Vec2> corners{{0, -half.y}, {half.x, -half.y}, {half.x * taper, half.y}, {0, half.y}};
    return Revolve(shape, TraceOutline(corners, false, RoundingOf(shape, fineness)), fineness,
                   shape.size.z / shape.size.x);
}

// A width of 1 and a height of 0.2 give a tube of radius 0.1 round a circle of radius 0.4, so the
// outside measures 1 across.
Shell Torus(const Shape& shape, float fineness)
{
    const float tube = shape.size.y / 2;
    Outline profile;
    AddArc(profile, {shape.size.x / 2 - tube, 0}, Vec2(tube), -180, 180, SidesOf(tube, fineness * 0.8f));
    return Revolve(shape, profile, fineness, shape.size.z / shape.size.x);
}

Shell Extrusion(const Shape& shape, const std::vector<Vec2>& corners, float fineness)
{
    const float half = shape.size.z / 2;
    const float bevel = std::min(shape.bevel, half);
    const std::size_t steps = bevel > 0 ? StepsOf(bevel, fineness) : 0;
    const auto riseAt = [&](std::size_t step) { return OnCircle(step > 0 ? 90 * Share(step, steps) : 0); };

    // From the side wall in to the face.
    std::vector<Outline> rings;
    for (std::size_t step = 0; step <= steps; ++step)
        rings.push_back(TraceOutline(corners, true, RoundingOf(shape, fineness), bevel * (1 - riseAt(step).x)));

    Shell shell;
    // Rows run from the face at -z over the wall to the face at +z: with 2 steps they read rings
    // 2, 1, 0, 0, 1, 2, and the two zeros span the wall. The first ring sets the number of
    // columns, so the others must have as many points.
    shell.AddSheet(rings.front().size(), 2 * rings.size(),
                   [&](std::size_t column, std::size_t row)
                   {
                       const float side = row > steps ? 1 : -1;
                       const std::size_t step = row > steps ? row - rings.size() : steps - row;
                       const Vec2 rise = riseAt(step);
                       const OutlinePoint& point = rings[step][column];
                       return ShellPoint{{point.position, side * (half - bevel + rise.y * bevel)},
                                         {point.normal * rise.x, side * rise.y}};
                   });
    for (const float side : {-1.0f, 1.0f})
        shell.AddCap(rings.back(), ToMatrix({0, 0, side * half}, NoRotation, Vec3(1)), side * Axis::Forward);
    return shell;
}

std::vector<Vec2> StarCorners(const Shape& shape)
{
    // Outer and inner corners alternate, so 4 points need 8 corners. Without a number the star has
    // 5 points.
    const auto count = static_cast<std::size_t>(shape.sides > 0 ? 2 * shape.sides : 10);
    std::vector<Vec2> corners;
    for (std::size_t i = 0; i < count; ++i)
        corners.push_back(OnCircle(90 + 360 * Share(i, count)) * Vec2(shape.size) * (i % 2 ? shape.inner : 1) / 2.0f);
    return corners;
}

Shell LessWhatIsCovered(Shell shell, const Shape& shape)
{
    if (shape.covered > 0)
        shell.OpenTop(shape.size.y / 2, shape.covered);
    return shell;
}

} // namespace

Shell BuildShell(const Shape& shape, float fineness)
{
    switch (shape.kind)
    {
    case ShapeKind::None:
        break;
    case ShapeKind::Box:
        return LessWhatIsCovered(Box(shape, fineness), shape);
    case ShapeKind::Sphere:
        return Sphere(shape, fineness);
    case ShapeKind::Capsule:
        return Capsule(shape, fineness);
    case ShapeKind::Cylinder:
        return LessWhatIsCovered(Cylinder(shape, shape.taper, fineness), shape);
    case ShapeKind::Cone:
        return Cylinder(shape, 0, fineness);
    case ShapeKind::Torus:
        return Torus(shape, fineness);
    case ShapeKind::Lathe:
        // The points give the measures themselves: `size` is not read here.
        return Revolve(shape, TraceOutline(shape.points, false, RoundingOf(shape, fineness)), fineness);
    case ShapeKind::Extrusion:
        return Extrusion(shape, shape.points, fineness);
    case ShapeKind::Star:
        return Extrusion(shape, StarCorners(shape), fineness);
    case ShapeKind::Tube:
        return BuildTube(shape, fineness);
    }
    return {};
}

} // namespace Engine
