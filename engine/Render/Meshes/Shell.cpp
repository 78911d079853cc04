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

void Shell::Facet()
{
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
