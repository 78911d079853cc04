/*
 * Spawns a template from OnDestroy, but only if the object had started and the world is not being
 * unloaded, so that tearing down a world leaves nothing new in it.
 */
#include "game/props/InstantiateTemplateOnDestroy.h"

#include "engine/Assets/Assets.h"
#include "engine/Scene/Linker.h"
#include "engine/Scene/Spawner.h"
#include "engine/Scene/World.h"

namespace Tamberlo
{
using namespace Engine;

void InstantiateTemplateOnDestroy::Describe(Fields& fields)
{
    fields.Required("prefabToInstantiate", _prefabToInstantiate)("parentTransform", _parentTransform);
}

void InstantiateTemplateOnDestroy::OnDestroy()
{
    if (_isGameRunning && !GetWorld().IsUnloading())
        InstantiateTemplate();
}

void InstantiateTemplateOnDestroy::InstantiateTemplate()
{
    // Without a parent the object's own pose is used, and the spawn gets a null parent.
    const Object& place = _parentTransform ? *_parentTransform : GetObject();
    GetSpawner().Spawn(_prefabToInstantiate, {_parentTransform.Get(), place.Position(), place.Rotation()});
}

} // namespace Tamberlo
