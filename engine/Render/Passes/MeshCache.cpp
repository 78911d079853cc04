/*
 * Turns sets of meshes into triangles on the graphics card, one upload for a set and detail, and
 * keeps them while they are in use. `Get` builds what it does not find and stamps the entry with
 * the present frame. `EndFrame` moves the frame count on and erases entries whose stamp is too
 * old, so it belongs after the last draw of a frame.
 */
#include "engine/Render/Passes/MeshCache.h"

#include "engine/Render/Meshes/Geometry.h"

#include <algorithm>

namespace Engine
{
namespace
{

constexpr std::int64_t FramesKeptUnused = 600;
// A cap for large sets: a diagonal of 1 gives a smallest part of 0.1, and from 1.6 upwards it
// stays at 0.16.
constexpr float SmallestCoarsePart = 0.16f;

float FinenessOf(MeshDetail detail)
{
    if (detail == MeshDetail::Coarse)
        return 0.5f;
    if (detail == MeshDetail::Far)
        return 0.25f;
    return detail == MeshDetail::Fine ? 1.7f : 1;
}

} // namespace

UploadedMesh::UploadedMesh(const Geometry& geometry)
    : opaqueCount(geometry.opaque.size()),
      transparentCount(geometry.transparent.size()),
      patterned(std::any_of(geometry.vertices.begin(), geometry.vertices.end(),
                            [](const MeshVertex& vertex)
                            { return vertex.finish.x != 0 && vertex.patternColor.a != 0; })),
      bones(geometry.bones)
{
    std::vector<std::uint32_t> all;
    // With 9 opaque and 3 transparent indices this makes 21: backwards from 0, in order from 9,
    // transparent from 18. `MeshPass` works out its first index from this layout.
    all.reserve(2 * geometry.opaque.size() + geometry.transparent.size());
    // Whole triangles change places while their corners keep their order, or back-face culling
    // would drop them. The count must be a multiple of three.
    for (std::size_t end = geometry.opaque.size(); end > 0; end -= 3)
        all.insert(all.end(), geometry.opaque.begin() + static_cast<std::ptrdiff_t>(end) - 3,
                   geometry.opaque.begin() + static_cast<std::ptrdiff_t>(end));
    all.insert(all.end(), geometry.opaque.begin(), geometry.opaque.end());
    all.insert(all.end(), geometry.transparent.begin(), geometry.transparent.end());
    indices.Upload(all);
    vertices.Upload(geometry.vertices);
    array.SetIndices(indices);
    // The instance attributes in `MeshPass` carry on from location 6, so one added here must move
    // those.
    array.SetVertices(vertices, sizeof(MeshVertex),
                      {{0, 3, offsetof(MeshVertex, position)},
                       {1, 3, offsetof(MeshVertex, normal)},
                       {2, 4, offsetof(MeshVertex, patternPoint)},
                       {3, 4, offsetof(MeshVertex, color), VertexAttribute::UnitByte},
                       {4, 4, offsetof(MeshVertex, patternColor), VertexAttribute::UnitByte},
                       {5, 4, offsetof(MeshVertex, finish), VertexAttribute::Byte}});
}

bool MeshCache::SetOrder::operator()(MeshSet a, MeshSet b) const
{
    // Plain `<` promises no order between unrelated pointers, but `std::less` does. The same
    // meshes in another order count as another set.
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), std::less());
}

UploadedMesh& MeshCache::Get(MeshSet meshes, MeshDetail detail)
{
    auto& uploaded = _uploaded[detail];
    auto found = uploaded.find(meshes);
    if (found == uploaded.end())
    {
        // Relative for a small mesh, which may well be scaled up.
        const float smallest =
            FinenessOf(detail) < 1 ? std::min(SmallestCoarsePart, BoundsOf(meshes).Diagonal() / 10) : 0;
        Geometry geometry;
        for (const Mesh* mesh : meshes)
            geometry.Add(*mesh, FinenessOf(detail), smallest);
        found = uploaded.try_emplace(std::vector(meshes.begin(), meshes.end()), geometry).first;
    }
    found->second.lastUse = _frame;
    return found->second;
}

Bounds MeshCache::BoundsOf(MeshSet meshes)
{
    return _bounds.Of(meshes);
}

void MeshCache::EndFrame()
{
    // An entry used in the frame now ending is 1 behind, and goes once it is 601 behind, after 600
    // frames without use.
    ++_frame;
    for (auto& [detail, uploaded] : _uploaded)
        std::erase_if(uploaded, [&](const auto& entry) { return _frame - entry.second.lastUse > FramesKeptUnused; });
}

} // namespace Engine
