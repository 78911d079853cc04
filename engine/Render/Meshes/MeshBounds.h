#pragma once

#include "engine/Render/Meshes/Bounds.h"

#include <span>
#include <unordered_map>
#include <vector>

namespace Engine
{

struct Mesh;

/// The boxes of recipes at rest, each worked out from its triangles once. The recipes must be assets.
class MeshBounds
{
public:
    Bounds Of(std::span<const Mesh* const> meshes);
    /// The box of each of the recipe's shapes, which hug it closer than the one round it all.
    std::span<const Bounds> PiecesOf(const Mesh& mesh);

private:
    struct Known
    {
        Bounds whole;
        std::vector<Bounds> pieces;
    };

    const Known& Find(const Mesh& mesh);

    std::unordered_map<const Mesh*, Known> _known;
};

} // namespace Engine
