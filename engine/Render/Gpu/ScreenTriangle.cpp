/*
 * Uploads three corners once and draws them without indices; the corners at 3 lie beyond the
 * target, so clipping trims them.
 */
#include "engine/Render/Gpu/ScreenTriangle.h"

#include "engine/Render/Gpu/Gpu.h"

#include <array>

namespace Engine
{

ScreenTriangle::ScreenTriangle()
{
    _corners.Upload(std::array<Vec2, 3>{{{-1, -1}, {3, -1}, {-1, 3}}});
    _array.SetVertices(_corners, sizeof(Vec2), {{0, 2, 0}});
}

void ScreenTriangle::Draw(Gpu& gpu) const
{
    gpu.Draw(_array, 3);
}

} // namespace Engine
