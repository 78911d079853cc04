/*
 * Enters the character components in the registry that the caller passes in, each under a name
 * spelled like its class, and keeps no state.
 */
#include "engine/Character/CharacterComponents.h"

#include "engine/Character/BlobShadow.h"
#include "engine/Character/CharacterActor.h"
#include "engine/Character/CharacterAnimator.h"
#include "engine/Character/CharacterBrain.h"
#include "engine/Character/CharacterStateController.h"
#include "engine/Character/NormalMovement.h"
#include "engine/Character/ZeroGravity.h"
#include "engine/Core/Time.h"
#include "engine/Physics/Physics.h"
#include "engine/Scene/ComponentRegistry.h"

namespace Engine
{

void RegisterCharacterComponents(ComponentRegistry& registry)
{
    // `AIBehaviour` and `CharacterInput` are not in this list: both have pure virtual methods, so
    // only classes derived from them can be created.
    registry.Add<BlobShadow>("BlobShadow");
    registry.Add<CharacterActor>("CharacterActor");
    registry.Add<CharacterAnimator>("CharacterAnimator");
    registry.Add<CharacterBrain>("CharacterBrain");
    registry.Add<CharacterStateController>("CharacterStateController");
    registry.Add<NormalMovement>("NormalMovement");
    registry.Add<ZeroGravity>("ZeroGravity");
}

} // namespace Engine
