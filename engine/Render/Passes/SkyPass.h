#pragma once

#include "engine/Render/Gpu/Buffer.h"
#include "engine/Render/Gpu/Texture.h"
#include "engine/Render/Gpu/VertexArray.h"

namespace Engine
{

class Gpu;
class ShaderLibrary;
struct CameraView;
struct Sky;

/// Fills whatever the opaque models left empty with the sky above the horizon and the sea of clouds below it. Each is
/// drawn over its own side of the horizon, so that the sky's pixels spare the sea's far dearer work.
class SkyPass
{
public:
    SkyPass();

    void Draw(Gpu& gpu, ShaderLibrary& shaders, const CameraView& view, const Sky& sky, double time);

private:
    Texture _clouds;
    bool _isPainted = false;
    Buffer _corners{Buffer::Kind::Vertices, Buffer::Usage::Stream};
    VertexArray _array;
};

} // namespace Engine
