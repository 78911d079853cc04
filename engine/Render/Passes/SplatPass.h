#pragma once

#include "engine/Render/Gpu/Buffer.h"
#include "engine/Render/Gpu/VertexArray.h"
#include "engine/Render/Splat.h"

namespace Engine
{

class Gpu;
class ShaderLibrary;
struct CameraView;

/// Draws any number of splats in one call, in the order given.
class SplatPass
{
public:
    SplatPass();

    void Draw(Gpu& gpu, ShaderLibrary& shaders, const CameraView& view, std::span<const Splat> splats);

private:
    Buffer _corners;
    Buffer _splats{Buffer::Kind::Vertices, Buffer::Usage::Stream};
    VertexArray _array;
};

} // namespace Engine
