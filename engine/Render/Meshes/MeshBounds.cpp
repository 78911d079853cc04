#include "engine/Render/Meshes/MeshBounds.h"

#include "engine/Render/Meshes/Geometry.h"

namespace Engine
{

Bounds MeshBounds::Of(std::span<const Mesh* const> meshes)
{
    Bounds all;
    for (const Mesh* mesh : meshes)
    {
        const auto [entry, isNew] = _known.try_emplace(mesh);
        if (isNew)
        {
            Geometry geometry;
            geometry.Add(*mesh);
            entry->second = geometry.bounds;
        }
        all.Include(entry->second);
    }
    return all;
}

} // namespace Engine
