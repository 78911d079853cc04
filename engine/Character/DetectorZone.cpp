/*
 * Passes on trigger contacts whose collider is a CharacterActor and ignores all others.
 */
#include "engine/Character/DetectorZone.h"

#include "engine/Character/CharacterActor.h"

namespace Engine
{

void DetectorZone::OnTriggerStay(Collider& other)
{
    if (auto* actor = dynamic_cast<CharacterActor*>(&other))
        OnCharacterStay(*actor);
}

} // namespace Engine
