/*
 * Looks the character up on the behaviour's own object at each call, storing nothing.
 */
#include "engine/Character/AIBehaviour.h"

#include "engine/Character/CharacterActor.h"
#include "engine/Scene/Object.h"

namespace Engine
{

CharacterActor& AIBehaviour::Actor() const
{
    return GetObject().Require<CharacterActor>();
}

} // namespace Engine
