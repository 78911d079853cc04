/*
 * Builds a recipe's geometry on first request, at fineness 1, and keeps only its boxes. Results
 * are keyed by address, so a recipe altered later keeps its old boxes.
 */
#include "engine/Render/Meshes/MeshBounds.h"

#include "engine/Render/Meshes/Geometry.h"

namespace Engine
{

Bounds MeshBounds::Of(std::span<const Mesh* const> meshes)
{
    Bounds all;
    for (const Mesh* mesh : meshes)
        all.Include(Find(*mesh).whole);
    return all;
}

std::span<const Bounds> MeshBounds::PiecesOf(const Mesh& mesh)
{
    return Find(mesh).pieces;
}

const MeshBounds::Known& MeshBounds::Find(const Mesh& mesh)
{
    const auto [entry, isNew] = _known.try_emplace(&mesh);
    if (isNew)
    {
        Geometry geometry;
        geometry.Add(mesh);
        entry->second = {geometry.bounds, std::move(geometry.pieces)};
    }
    // Entries of an unordered map stay put as it grows, so references and spans given out earlier
    // remain valid.
    return entry->second;
}

} // namespace Engine
