#pragma once

#include "engine/Render/Gpu/Buffer.h"
#include "engine/Render/Gpu/VertexArray.h"
#include "engine/Render/Meshes/MeshBounds.h"
#include "engine/Render/Passes/Model.h"

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine
{

class Geometry;

enum class MeshDetail
{
    /// For the middle distance and for casting shadows.
    Coarse,
    /// With half as many segments again, for the far distance.
    Far,
    Normal,
    /// For a model that fills a screen.
    Fine
};

/// Triangles on the graphics card: the opaque ones from last to first, then the opaque ones in order, then the
/// transparent. A mesh is built from its base up, so drawn backwards what lies on top hides the rest before it is
/// shaded; a model fading out blends its triangles in their own order.
struct UploadedMesh
{
    explicit UploadedMesh(const Geometry& geometry);

    Buffer vertices;
    Buffer indices{Buffer::Kind::Indices};
    VertexArray array;
    std::size_t opaqueCount = 0;
    std::size_t transparentCount = 0;
    /// Whether any of its surfaces wears a pattern of its own.
    bool patterned = false;
    std::vector<std::string> bones;
    std::int64_t lastUse = 0;
};

/// Builds and uploads meshes when they are first drawn, and lets go of those that have long been out of sight.
class MeshCache
{
public:
    /// Valid until `EndFrame`.
    UploadedMesh& Get(MeshSet meshes, MeshDetail detail);
    Bounds BoundsOf(MeshSet meshes);
    void EndFrame();

private:
    /// Lets a set be looked up without copying it.
    struct SetOrder
    {
        using is_transparent = void;
        bool operator()(MeshSet a, MeshSet b) const;
    };

    std::map<MeshDetail, std::map<std::vector<const Mesh*>, UploadedMesh, SetOrder>> _uploaded;
    MeshBounds _bounds;
    std::int64_t _frame = 0;
};

} // namespace Engine
