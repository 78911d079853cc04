#pragma once

#include "engine/Assets/Asset.h"
#include "engine/Scene/Component.h"

namespace Engine
{
struct Mesh;

/// A mesh that is worn, while this is active, by the `Skeleton` beside its object.
class SkinnedMeshRenderer final : public Component
{
public:
    /// Written in the skeleton's space, as it stands at rest. May be changed at any time.
    Asset<Mesh> mesh;

    void Describe(Fields& fields) override;
};

} // namespace Engine
