#pragma once

#include "engine/Core/Color.h"
#include "engine/Render/Meshes/Bounds.h"

#include <span>

namespace Engine
{

class Skeleton;
struct Material;
struct Mesh;

/// Meshes that are drawn as one. They must be assets, because their triangles are kept under their addresses.
using MeshSet = std::span<const Mesh* const>;

/// One thing to draw in this frame.
struct Model
{
    MeshSet meshes;
    Mat4 matrix{1};
    const Material* material = nullptr;
    Color tint;
    bool castsShadow = true;
    /// Poses the parts that have a bone.
    const Skeleton* skeleton = nullptr;
    /// In the world; the painter works them out.
    Bounds bounds;
};

} // namespace Engine
