#pragma once

#include "engine/Render/Meshes/Bounds.h"

#include <span>
#include <unordered_map>

namespace Engine
{

struct Mesh;

/// The boxes of recipes at rest, each worked out from its triangles once. The recipes must be assets.
class MeshBounds
{
public:
    Bounds Of(std::span<const Mesh* const> meshes);

private:
    std::unordered_map<const Mesh*, Bounds> _known;
};

} // namespace Engine
