#pragma once

#include "engine/Render/Gpu/ScreenTriangle.h"

namespace Engine
{

class Gpu;
class ShaderLibrary;
class Texture;

/// Copies a picture drawn with one sample a pixel onto the target of the same size, and softens the stairs along its
/// edges on the way. Several samples a pixel would smooth them better, but cost a software renderer twice the frame.
class SmoothPass
{
public:
    /// `spread` is how many times larger it will be shown, which smooths fainter stairs.
    void Draw(Gpu& gpu, ShaderLibrary& shaders, const Texture& picture, float spread = 1);
    /// Blends a smaller picture up over all of the target, as it stands.
    void Stretch(Gpu& gpu, ShaderLibrary& shaders, const Texture& picture);

private:
    ScreenTriangle _screen;
};

} // namespace Engine
