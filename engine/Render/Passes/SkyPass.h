#pragma once

#include "engine/Render/Gpu/ScreenTriangle.h"
#include "engine/Render/Gpu/Texture.h"

namespace Engine
{

class Gpu;
class ShaderLibrary;
struct CameraView;
struct Sky;

/// Fills whatever the opaque models left empty with the sky above the horizon and the sea of clouds below it.
class SkyPass
{
public:
    SkyPass();

    void Draw(Gpu& gpu, ShaderLibrary& shaders, const CameraView& view, const Sky& sky, double time);

private:
    Texture _clouds;
    ScreenTriangle _screen;
};

} // namespace Engine
