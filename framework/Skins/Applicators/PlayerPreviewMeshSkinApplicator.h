#pragma once

#include "framework/Skins/Applicators/MeshSkinApplicator.h"
#include "framework/Skins/Data/SkinsModel.h"

namespace Korvane
{

/// Dresses the skins screen's character, which the end of a rent must reach too.
class PlayerPreviewMeshSkinApplicator final : public MeshSkinApplicator
{
public:
    void Construct(SkinsModel& skinsModel)
    {
        MeshSkinApplicator::Construct();
        skinsModel.PlayerPreviewMeshSkinApplicator.Set(this);
    }
};

} // namespace Korvane
