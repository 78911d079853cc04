#pragma once

#include "engine/Render/Drawable.h"
#include "engine/Render/Meshes/Material.h"
#include "engine/Render/Meshes/Mesh.h"

namespace Engine
{

/// Shows a mesh in its object's pose. Every field may be changed at any time.
class MeshRenderer final : public Drawable
{
public:
    Asset<Mesh> mesh;
    Asset<Material> material;
    /// Multiplies the colours. An alpha below 1 makes it transparent.
    Color tint;
    bool castsShadow = true;

    void Describe(Fields& fields) override;
    void AddTo(DrawList& list, Quat cameraRotation) const override;

private:
    /// What the frame's model points to.
    mutable const Mesh* _shown = nullptr;
};

} // namespace Engine
