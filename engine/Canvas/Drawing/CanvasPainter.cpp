#include "engine/Canvas/Drawing/CanvasPainter.h"

#include "engine/Assets/Assets.h"
#include "engine/Render/Gpu/Texture.h"

namespace Engine
{
namespace
{

constexpr std::array<std::uint32_t, 6> QuadCorners{0, 1, 2, 0, 2, 3};

} // namespace

CanvasPainter::CanvasPainter(const Assets& assets)
    : _program(assets.ReadFile("Shaders/Canvas", ".vert"), assets.ReadFile("Shaders/Canvas", ".frag")),
      _plainProgram(assets.ReadFile("Shaders/Canvas", ".vert"), assets.ReadFile("Shaders/CanvasPlain", ".frag"))
{
    _array.SetVertices(_vertices, sizeof(CanvasVertex),
                       {{0, 3, offsetof(CanvasVertex, position)},
                        {1, 2, offsetof(CanvasVertex, point)},
                        {2, 4, offsetof(CanvasVertex, shape)},
                        {3, 4, offsetof(CanvasVertex, style)},
                        {4, 4, offsetof(CanvasVertex, mask)},
                        {5, 4, offsetof(CanvasVertex, color), VertexAttribute::UnitByte},
                        {6, 4, offsetof(CanvasVertex, outlineColor), VertexAttribute::UnitByte},
                        {7, 4, offsetof(CanvasVertex, lipColor), VertexAttribute::UnitByte}});
    _array.SetIndices(_indices);
}

void CanvasPainter::Upload(const CanvasBatch& batch)
{
    ReserveIndices(batch.Vertices().size() / 4);
    _vertices.Upload(batch.Vertices());
}

void CanvasPainter::Draw(Gpu& gpu, std::span<const CanvasBatch::Run> runs, const Mat4& viewProjection,
                         DrawState::Depth depth)
{
    gpu.SetState({.depth = depth, .blends = true});
    for (const CanvasBatch::Run& run : runs)
    {
        (run.texture ? _program : _plainProgram).Use().Set("uViewProjection", viewProjection);
        if (run.texture)
        {
            run.texture->Bind();
            _program.Set("uTexture", 0).Set("uTexel", 1.f / Vec2(run.texture->Size()));
        }
        gpu.Draw(_array, run.quads * QuadCorners.size(), run.firstQuad * QuadCorners.size());
    }
}

void CanvasPainter::ReserveIndices(std::size_t quads)
{
    if (quads <= _indexedQuads)
        return;
    _indexedQuads = quads * 2;
    std::vector<std::uint32_t> indices;
    for (std::uint32_t quad = 0; quad < _indexedQuads; ++quad)
        for (const std::uint32_t corner : QuadCorners)
            indices.push_back(quad * 4 + corner);
    _array.Bind();
    _indices.Upload(indices);
}

} // namespace Engine
