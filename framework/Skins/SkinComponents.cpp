#include "framework/Skins/SkinComponents.h"

#include "engine/Scene/ComponentRegistry.h"
#include "framework/Skins/Applicators/PlayerMeshSkinApplicator.h"
#include "framework/Skins/Applicators/PlayerPreviewMeshSkinApplicator.h"

namespace Korvane
{

void RegisterSkinComponents(Engine::ComponentRegistry& registry)
{
    registry.Add<MeshSkinApplicator>("MeshSkinApplicator");
    registry.Add<PlayerMeshSkinApplicator>("PlayerMeshSkinApplicator");
    registry.Add<PlayerPreviewMeshSkinApplicator>("PlayerPreviewMeshSkinApplicator");
}

} // namespace Korvane
