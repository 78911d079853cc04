#pragma once

#include "engine/Render/Meshes/Outline.h"

#include <cstdint>
#include <vector>

namespace Engine
{

struct ShellPoint
{
    Vec3 position{0};
    Vec3 normal{0};
};

/// The bare triangles of one shape. Each is wound to face the way its normals point, and those without area are left
/// out, so a shape need only say where its surface is.
struct Shell
{
    /// Spans a sheet of `columns` by `rows` points, each given by `pointAt(column, row)`.
    template <class PointAt>
    void AddSheet(std::size_t columns, std::size_t rows, PointAt pointAt)
    {
        const std::size_t first = points.size();
        for (std::size_t row = 0; row < rows; ++row)
            for (std::size_t column = 0; column < columns; ++column)
            {
                points.push_back(pointAt(column, row));
                if (row == 0 || column == 0)
                    continue;
                const std::size_t here = first + row * columns + column;
                AddTriangle(here, here - 1, here - columns - 1);
                AddTriangle(here, here - columns - 1, here - columns);
            }
    }

    /// Fills an outline that `plane` takes from the xy plane to its place.
    void AddCap(const Outline& outline, const Mat4& plane, Vec3 normal);

    /// Gives each triangle its own normal, as on a cut gem.
    void Facet();
    /// Leaves only a band of the flat top at that height, round a hole of that share of its width.
    void OpenTop(float height, float share);

    std::vector<ShellPoint> points;
    std::vector<std::uint32_t> indices;

private:
    void AddTriangle(std::size_t a, std::size_t b, std::size_t c);
    Vec3 Facing(std::size_t a, std::size_t b, std::size_t c) const;
};

} // namespace Engine
