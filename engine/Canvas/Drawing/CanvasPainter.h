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
///
/// A software renderer works out every line of a shader for every pixel, so the boxes of a flat run are drawn with a
/// shader of their own, which reads no texture. The quads of such a run are regrouped for it, boxes and the rest, but
/// never so that one is drawn before a quad of the other kind that it overlaps and that came first.
class CanvasPainter
{
public:
    explicit CanvasPainter(const Assets& assets);

    /// The runs from `firstFlat` on lie in the plane of the screen, and are regrouped.
    void Upload(const CanvasBatch& batch, std::size_t firstFlat);
    /// The runs are some of the batch that was uploaded last.
    void Draw(Gpu& gpu, std::span<const CanvasBatch::Run> runs, const Mat4& viewProjection, DrawState::Depth depth);

private:
    enum class Look
    {
        Plain,
        Boxes,
        /// Boxes, pictures and letters.
        Any
    };

    /// Quads that follow one another in the index buffer and are drawn alike.
    struct Part
    {
        Look look = Look::Any;
        std::size_t firstQuad = 0;
        std::size_t quads = 0;
    };

    void Regroup(const CanvasBatch& batch, const CanvasBatch::Run& run);
    void AddPart(Look look, std::size_t firstQuad, std::size_t quads);
    /// Appends the indices of the batch's quad of that number.
    void AddQuad(std::size_t quad);

    Program _program;
    Program _boxProgram;
    Program _plainProgram;
    Buffer _vertices{Buffer::Kind::Vertices, Buffer::Usage::Stream};
    Buffer _indices{Buffer::Kind::Indices, Buffer::Usage::Stream};
    VertexArray _array;

    // Rebuilt at each upload, with the memory kept.
    const CanvasBatch::Run* _firstRun = nullptr;
    std::vector<Part> _parts;
    /// For each run, the end of its parts.
    std::vector<std::size_t> _partsEnd;
    std::vector<std::pair<Area, bool>> _outlines;
    std::vector<int> _layers;
    std::vector<std::uint32_t> _indexData;
};

} // namespace Engine
