#pragma once

#include "engine/Render/Gpu/Buffer.h"
#include "engine/Render/Gpu/VertexArray.h"
#include "engine/Render/Sprite.h"

namespace Engine
{

class Gpu;
class ShaderLibrary;
struct CameraView;

/// Draws any number of sprites in one call, in the order given.
class SpritePass
{
public:
    SpritePass();

    void Draw(Gpu& gpu, ShaderLibrary& shaders, const CameraView& view, std::span<const Sprite> sprites);

private:
    Buffer _corners;
    Buffer _sprites{Buffer::Kind::Vertices, Buffer::Usage::Stream};
    VertexArray _array;
};

} // namespace Engine
