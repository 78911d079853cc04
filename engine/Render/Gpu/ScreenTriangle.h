#pragma once

#include "engine/Render/Gpu/Buffer.h"
#include "engine/Render/Gpu/VertexArray.h"

namespace Engine
{

class Gpu;

/// One triangle that covers the whole target, for passes that shade every pixel. Its corners reach the vertex shader
/// at location 0 in clip space, from (-1, -1) to (1, 1) across the target.
class ScreenTriangle
{
public:
    ScreenTriangle();

    void Draw(Gpu& gpu) const;

private:
    Buffer _corners;
    VertexArray _array;
};

} // namespace Engine
