/*
 * Draws splats as instances of one quad: the six corners are uploaded once and shared, while
 * centre, axes, colour and shape advance per splat and are uploaded at each draw that has any.
 */
#include "engine/Render/Passes/SplatPass.h"

#include "engine/Render/Cameras/CameraView.h"
#include "engine/Render/Gpu/Gpu.h"
#include "engine/Render/Passes/ShaderLibrary.h"

namespace Engine
{
namespace
{

const std::array<Vec2, 6> Corners{{{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}}};

} // namespace

SplatPass::SplatPass()
{
    _corners.Upload(Corners);
    _array.SetVertices(_corners, sizeof(Vec2), {{0, 2, 0}});
    // Offsets follow `Splat` by themselves, but the component counts do not: a field that gains a
    // component needs its count changed here.
    _array.SetInstances(_splats, sizeof(Splat),
                        {{1, 3, offsetof(Splat, center)},
                         {2, 3, offsetof(Splat, right)},
                         {3, 3, offsetof(Splat, up)},
                         {4, 4, offsetof(Splat, color)},
                         {5, 1, offsetof(Splat, shape), VertexAttribute::Byte}});
}

void SplatPass::Draw(Gpu& gpu, ShaderLibrary& shaders, const CameraView& view, std::span<const Splat> splats)
{
    if (splats.empty())
        return;
    _splats.Upload(splats);
    shaders.Use(Shader::Splat).Set("viewProjection", view.viewProjection);
    gpu.SetState({.depth = DrawState::Depth::Test, .blends = true});
    gpu.Draw(_array, Corners.size(), 0, splats.size());
}

} // namespace Engine
