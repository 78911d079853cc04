#pragma once

#include "engine/Canvas/Drawing/CanvasBatch.h"
#include "engine/Render/Gpu/Buffer.h"
#include "engine/Render/Gpu/Gpu.h"
#include "engine/Render/Gpu/Program.h"
#include "engine/Render/Gpu/VertexArray.h"

namespace Engine
{

class Assets;

/// Takes a batch to the graphics card and draws its runs.
class CanvasPainter
{
public:
    explicit CanvasPainter(const Assets& assets);

    void Upload(const CanvasBatch& batch);
    /// The runs are some of the batch that was uploaded last.
    void Draw(Gpu& gpu, std::span<const CanvasBatch::Run> runs, const Mat4& viewProjection, DrawState::Depth depth);

private:
    void ReserveIndices(std::size_t quads);

    Program _program;
    Program _plainProgram;
    Buffer _vertices{Buffer::Kind::Vertices, Buffer::Usage::Stream};
    Buffer _indices{Buffer::Kind::Indices};
    VertexArray _array;
    std::size_t _indexedQuads = 0;
};

} // namespace Engine
