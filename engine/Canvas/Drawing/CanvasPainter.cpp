/*
 * Turns a batch of canvas quads into vertex and index buffers, and draws chosen runs of it with
 * one of three shader programs. Upload splits each run into parts, stretches of the index buffer
 * that share a program, and records where each run's parts end; Draw finds those parts from the
 * run's place in the batch. The vertices stay in the batch's order and only the indices are
 * rearranged. Upload must come before Draw, and the batch's runs must stay where they are in
 * memory until the drawing is done.
 */
#include "engine/Canvas/Drawing/CanvasPainter.h"

#include "engine/Assets/Assets.h"
#include "engine/Render/Gpu/Texture.h"

namespace Engine
{
namespace
{

// Two triangles that share the diagonal from corner 0 to corner 2. Quad 5 begins at vertex 20, so
// its indices are 20, 21, 22, 20, 22, 23.
constexpr std::array<std::uint32_t, 6> QuadCorners{0, 1, 2, 0, 2, 3};

/// Whether the two share the middle of any pixel. Quads that only touch share none.
bool Overlap(const Area& a, const Area& b)
{
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

} // namespace

CanvasPainter::CanvasPainter(const Assets& assets)
    : _program(assets.ReadFile("Shaders/Canvas", ".vert"), assets.ReadFile("Shaders/Canvas", ".frag")),
      _boxProgram(assets.ReadFile("Shaders/Canvas", ".vert"),
                  "#define BOXES\n" + assets.ReadFile("Shaders/Canvas", ".frag")),
      _plainProgram(assets.ReadFile("Shaders/Canvas", ".vert"), assets.ReadFile("Shaders/CanvasPlain", ".frag"))
{
    // The three programs are built from the same vertex shader, so one vertex layout serves them
    // all.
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

void CanvasPainter::Upload(const CanvasBatch& batch, std::size_t firstFlat)
{
    _vertices.Upload(batch.Vertices());
    // Draw subtracts this address from a run's own to get the run's number.
    _firstRun = batch.Runs().data();
    _parts.clear();
    _partsEnd.clear();
    _indexData.clear();
    for (std::size_t i = 0; i < batch.Runs().size(); ++i)
    {
        const CanvasBatch::Run& run = batch.Runs()[i];
        // Only textured runs from `firstFlat` on are regrouped; any other becomes a single part
        // with its quads in their old order.
        if (!run.texture || i < firstFlat)
            AddPart(run.texture ? Look::Any : Look::Plain, run.firstQuad, run.quads);
        else
            Regroup(batch, run);
        // Each run adds an end, even one without parts, so that ends and runs share their
        // numbering.
        _partsEnd.push_back(_parts.size());
    }
    // In OpenGL the index buffer's binding belongs to the bound vertex array, so this array has to
    // be current before the indices are uploaded.
    _array.Bind();
    _indices.Upload(_indexData);
}

// Take box A, letter B over A, box C over B, and box D apart from them: their layers are 0, 1, 2
// and 0. That gives three parts, A with D, then B, then C, where the original order would switch
// shaders as often but leave D in the last part.
void CanvasPainter::Regroup(const CanvasBatch& batch, const CanvasBatch::Run& run)
{
    // Even layers hold boxes and odd ones the rest. A quad goes no lower than the quads it overlaps that came before,
    // and above those of the other kind; each layer keeps the order in which its quads came.
    const std::span<const CanvasVertex> vertices = batch.Vertices();
    _outlines.clear();
    _layers.clear();
    int top = 0;
    for (std::size_t quad = run.firstQuad; quad < run.firstQuad + run.quads; ++quad)
    {
        // Starts inside out, so that the first corner sets both ends.
        Area outline{Vec2(INFINITY), Vec2(-INFINITY)};
        for (std::size_t corner = quad * 4; corner < quad * 4 + 4; ++corner)
            outline = {glm::min(outline.min, Vec2(vertices[corner].position)),
                       glm::max(outline.max, Vec2(vertices[corner].position))};
        const bool box = vertices[quad * 4].style.x == float(QuadKind::Box);
        int lowest = 0;
        // Each quad is compared with all those before it in the run, so the work grows with the
        // square of the run's length.
        for (std::size_t before = 0; before < _outlines.size(); ++before)
            if (Overlap(_outlines[before].first, outline))
                lowest = std::max(lowest, _layers[before] + (_outlines[before].second != box ? 1 : 0));
        // An overlap already yields a layer of the right parity. The step up matters for a quad
        // that is no box and overlaps nothing, which goes from 0 to 1.
        const int layer = lowest + ((lowest % 2 == 0) == box ? 0 : 1);
        _outlines.emplace_back(outline, box);
        _layers.push_back(layer);
        top = std::max(top, layer);
    }
    for (int layer = 0; layer <= top; ++layer)
    {
        const std::size_t first = _indexData.size() / QuadCorners.size();
        for (std::size_t i = 0; i < _layers.size(); ++i)
            if (_layers[i] == layer)
                AddQuad(run.firstQuad + i);
        const std::size_t quads = _indexData.size() / QuadCorners.size() - first;
        // Layer 0 stays empty when a run has no boxes, and must not become a part.
        if (quads > 0)
            _parts.push_back({layer % 2 == 0 ? Look::Boxes : Look::Any, first, quads});
    }
}

void CanvasPainter::AddPart(Look look, std::size_t firstQuad, std::size_t quads)
{
    _parts.push_back({look, _indexData.size() / QuadCorners.size(), quads});
    for (std::size_t quad = firstQuad; quad < firstQuad + quads; ++quad)
        AddQuad(quad);
}

void CanvasPainter::AddQuad(std::size_t quad)
{
    for (const std::uint32_t corner : QuadCorners)
        _indexData.push_back(static_cast<std::uint32_t>(quad * 4) + corner);
}

void CanvasPainter::Draw(Gpu& gpu, std::span<const CanvasBatch::Run> runs, const Mat4& viewProjection,
                         DrawState::Depth depth)
{
    gpu.SetState({.depth = depth, .blends = true});
    for (const CanvasBatch::Run& run : runs)
    {
        // Holds only for runs that are a slice of the uploaded batch; a copy of a run would give a
        // meaningless number.
        const auto index = static_cast<std::size_t>(&run - _firstRun);
        for (std::size_t i = index == 0 ? 0 : _partsEnd[index - 1]; i < _partsEnd[index]; ++i)
        {
            const Part& part = _parts[i];
            Program& program = part.look == Look::Plain   ? _plainProgram
                               : part.look == Look::Boxes ? _boxProgram
                                                          : _program;
            // Uniforms belong to a program, and the program can change from one part to the next.
            program.Use().Set("uViewProjection", viewProjection);
            if (part.look == Look::Any)
            {
                run.texture->Bind();
                program.Set("uTexture", 0).Set("uTexel", 1.f / Vec2(run.texture->Size()));
            }
            // Parts count quads and the draw call counts indices: 3 quads from quad 2 on are 18
            // indices from index 12 on.
            gpu.Draw(_array, part.quads * QuadCorners.size(), part.firstQuad * QuadCorners.size());
        }
    }
}

} // namespace Engine
