#pragma once

#include "engine/Render/Meshes/Bounds.h"

#include <algorithm>
#include <array>

namespace Engine
{

/// The part of the world that a projection shows.
class Frustum
{
public:
    explicit Frustum(const Mat4& viewProjection)
    {
        const Mat4 m = glm::transpose(viewProjection);
        _planes = {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
    }

    /// Errs on the side of yes near the frustum's edges.
    bool Touches(const Bounds& bounds) const
    {
        const Vec4 center(bounds.Center(), 1);
        const Vec4 half(bounds.HalfSize(), 0);
        return std::all_of(_planes.begin(), _planes.end(),
                           [&](Vec4 plane) { return glm::dot(plane, center) + glm::dot(glm::abs(plane), half) >= 0; });
    }

private:
    std::array<Vec4, 6> _planes{};
};

} // namespace Engine
