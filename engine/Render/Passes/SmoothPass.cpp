#include "engine/Render/Passes/SmoothPass.h"

#include "engine/Render/Gpu/Gpu.h"
#include "engine/Render/Gpu/Texture.h"
#include "engine/Render/Passes/ShaderLibrary.h"

namespace Engine
{

void SmoothPass::Draw(Gpu& gpu, ShaderLibrary& shaders, const Texture& picture)
{
    shaders.Use(Shader::Smooth).Set("texel", 1.0f / Vec2(picture.Size()));
    picture.Bind();
    gpu.SetState({});
    _screen.Draw(gpu);
}

} // namespace Engine
