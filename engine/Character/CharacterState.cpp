/*
 * Describes the animation field and looks up the object's actor on first use, keeping a handle for
 * later calls.
 */
#include "engine/Character/CharacterState.h"

#include "engine/Character/CharacterActor.h"
#include "engine/Core/Fields.h"
#include "engine/Scene/Object.h"

namespace Engine
{

void CharacterState::Describe(Fields& fields)
{
    fields("animation", animation);
}

CharacterActor& CharacterState::Actor() const
{
    if (!_actor)
        _actor = &GetObject().Require<CharacterActor>();
    return *_actor;
}

} // namespace Engine
