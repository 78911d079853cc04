/*
 * Adds the render component types to a registry, each under a name equal to its class name.
 */
#include "engine/Render/RenderComponents.h"

#include "engine/Physics/Physics.h"
#include "engine/Render/Cameras/Camera.h"
#include "engine/Render/Cameras/VirtualCamera.h"
#include "engine/Render/Decal.h"
#include "engine/Render/MeshRenderer.h"
#include "engine/Render/Particles/ParticleSystem.h"
#include "engine/Render/Skeleton.h"
#include "engine/Render/SkinnedMeshRenderer.h"
#include "engine/Scene/ComponentRegistry.h"

namespace Engine
{

void RegisterRenderComponents(ComponentRegistry& registry)
{
    // The names are plain strings: renaming a class leaves its registered name as it was until the
    // string is changed too.
    registry.Add<Decal>("Decal");
    registry.Add<Camera>("Camera");
    registry.Add<MeshRenderer>("MeshRenderer");
    registry.Add<ParticleSystem>("ParticleSystem");
    registry.Add<Skeleton>("Skeleton");
    registry.Add<SkinnedMeshRenderer>("SkinnedMeshRenderer");
    registry.Add<VirtualCamera>("VirtualCamera");
}

} // namespace Engine
