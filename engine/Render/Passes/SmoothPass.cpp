#include "engine/Render/Passes/SmoothPass.h"

#include "engine/Render/Gpu/Gpu.h"
#include "engine/Render/Gpu/Texture.h"
#include "engine/Render/Passes/ShaderLibrary.h"

namespace Engine
{

void SmoothPass::Draw(Gpu& gpu, ShaderLibrary& shaders, const Texture& picture, float spread)
{
    const Vec2 texel = 1.0f / Vec2(picture.Size());
    picture.Bind();
    if (gpu.TargetHasDepth())
    {
        // Most of a picture is flat colour, which the first pass copies as it stands, marking the edges in depth. A
        // software renderer skips shading a block of pixels that all fail the depth test, so the second pass costs
        // little beyond the edges it smooths.
        shaders.Use(Shader::SmoothMark).Set("texel", texel).Set("spread", spread);
        gpu.SetState({.depth = DrawState::Depth::Overwrite});
        _screen.Draw(gpu);
        gpu.SetState({.depth = DrawState::Depth::Test});
    }
    else
        gpu.SetState({});
    shaders.Use(Shader::Smooth).Set("texel", texel).Set("spread", spread);
    _screen.Draw(gpu);
}

void SmoothPass::Stretch(Gpu& gpu, ShaderLibrary& shaders, const Texture& picture)
{
    picture.Bind();
    gpu.SetState({});
    shaders.Use(Shader::Stretch);
    _screen.Draw(gpu);
}

} // namespace Engine
