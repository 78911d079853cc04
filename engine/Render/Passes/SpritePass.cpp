/*
 * Draws sprites as instances of one quad, whose two triangles are uploaded once at construction.
 * Each draw replaces the instance buffer with the sprites it is given, then issues a single call;
 * an empty span leaves buffer and state untouched.
 */
#include "engine/Render/Passes/SpritePass.h"

#include "engine/Render/Cameras/CameraView.h"
#include "engine/Render/Gpu/Gpu.h"
#include "engine/Render/Passes/ShaderLibrary.h"

namespace Engine
{
namespace
{

const std::array<Vec2, 6> Corners{{{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}}};

} // namespace

SpritePass::SpritePass()
{
    _corners.Upload(Corners);
    _array.SetVertices(_corners, sizeof(Vec2), {{0, 2, 0}});
    _array.SetInstances(_sprites, sizeof(Sprite),
                        {{1, 3, offsetof(Sprite, center)},
                         {2, 3, offsetof(Sprite, right)},
                         {3, 3, offsetof(Sprite, up)},
                         {4, 4, offsetof(Sprite, color)},
                         {5, 1, offsetof(Sprite, shape), VertexAttribute::Byte}});
}

void SpritePass::Draw(Gpu& gpu, ShaderLibrary& shaders, const CameraView& view, std::span<const Sprite> sprites)
{
    if (sprites.empty())
        return;
    _sprites.Upload(sprites);
    shaders.Use(Shader::Sprite).Set("viewProjection", view.viewProjection);
    // With blending on, overlapping sprites depend on their order, so the caller must sort them if
    // that matters.
    gpu.SetState({.depth = DrawState::Depth::Test, .blends = true});
    gpu.Draw(_array, Corners.size(), 0, sprites.size());
}

} // namespace Engine
