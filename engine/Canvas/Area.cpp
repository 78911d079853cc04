/*
 * Cuts an area into nine parts, and maps points back and areas forth through an `Affine`.
 */
#include "engine/Canvas/Area.h"

namespace Engine
{

std::array<Area, 9> Area::Slices(const Area& middle) const
{
    const Vec2 cuts[] = {min, middle.min, middle.max, max};
    std::array<Area, 9> slices;
    // A side from 0 to 10 whose middle runs from 3 to 7 is cut at 0, 3, 7 and 10; the middle part
    // has index 4.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            slices[y * 3 + x] = {{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}};
    return slices;
}

Vec2 Affine::Unmap(Vec2 point) const
{
    const float determinant = Determinant();
    if (determinant == 0)
        return Vec2(0);
    const Vec2 away = point - origin;
    // Cramer's rule: with x (2, 0), y (0, 4) and origin (1, 1), the point (5, 9) gives (16, 16) /
    // 8 = (2, 2).
    return Vec2(away.x * y.y - away.y * y.x, x.x * away.y - x.y * away.x) / determinant;
}

Area Affine::Bounds(const Area& area) const
{
    const Vec2 size = area.Size();
    // Absolute axes give the extent: after a quarter turn, 4 by 2 becomes 2 by 4.
    return Area::Around(*this * area.Center(), glm::abs(x) * size.x + glm::abs(y) * size.y);
}

} // namespace Engine
