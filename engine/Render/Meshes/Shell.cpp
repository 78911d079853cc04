/*
 * Gathers points and triangles into a shell and reworks finished ones. Sheets, caps and opened
 * tops pass their triangles through AddTriangle, which needs the points to be stored first,
 * because it reads their positions and normals to choose the winding.
 */
#include "engine/Render/Meshes/Shell.h"

namespace Engine
{

void Shell::AddCap(const Outline& outline, const Mat4& plane, Vec3 normal)
{
    const std::size_t first = points.size();
    std::vector<Vec2> polygon;
    for (const OutlinePoint& point : outline)
    {
        polygon.push_back(point.position);
        points.push_back({Vec3(plane * Vec4(point.position, 0, 1)), normal});
    }
    for (const auto& [a, b, c] : Triangulate(polygon))
        AddTriangle(first + a, first + b, first + c);
}

void Shell::OpenTop(float height, float share)
{
    const auto isOnTop = [&](std::uint32_t index) { return points[index].position.y > height - 1e-5f; };
    // AddSheet only appends points, so the old indices stay valid while the list is built anew.
    const std::vector<std::uint32_t> whole = std::exchange(indices, {});
    for (auto corners = whole.begin(); corners != whole.end(); corners += 3)
    {
        if (!std::all_of(corners, corners + 3, isOnTop))
        {
            indices.insert(indices.end(), corners, corners + 3);
            continue;
        }
        // Only the rim's edges give a strip with any area: the others point at the middle.
        for (int edge = 0; edge < 3; ++edge)
        {
            // Copies, because `points` may move in memory as AddSheet makes it grow.
            const ShellPoint ends[] = {points[corners[edge]], points[corners[(edge + 1) % 3]]};
            AddSheet(
                2, 2,
                [&](std::size_t end, std::size_t inner) {
                    return ShellPoint{ends[end].position * (inner ? Vec3(share, 1, share) : Vec3(1)), ends[end].normal};
                });
        }
    }
}

void Shell::Facet()
{
    // Two triangles that share 4 points come out with 6, so that each corner can hold its own
    // triangle's normal. The old points are still read until the loop ends.
    std::vector<ShellPoint> faceted;
    for (std::size_t i = 0; i < indices.size(); i += 3)
    {
        const Vec3 normal = glm::normalize(Facing(indices[i], indices[i + 1], indices[i + 2]));
        for (std::size_t corner = i; corner < i + 3; ++corner)
        {
            faceted.push_back({points[indices[corner]].position, normal});
            indices[corner] = static_cast<std::uint32_t>(corner);
        }
    }
    points = std::move(faceted);
}

void Shell::AddTriangle(std::size_t a, std::size_t b, std::size_t c)
{
    const Vec3 facing = Facing(a, b, c);
    // The length is twice the triangle's area. The negated test also drops a triangle whose length
    // is NaN.
    if (!(glm::length(facing) > 1e-7f))
        return;
    if (glm::dot(facing, points[a].normal + points[b].normal + points[c].normal) < 0)
        std::swap(b, c);
    for (const std::size_t index : {a, b, c})
        indices.push_back(static_cast<std::uint32_t>(index));
}

Vec3 Shell::Facing(std::size_t a, std::size_t b, std::size_t c) const
{
    return glm::cross(points[b].position - points[a].position, points[c].position - points[a].position);
}

} // namespace Engine
