#include "game/props/Spring.h"

#include "engine/Character/CharacterActor.h"
#include "engine/Core/Fields.h"
#include "engine/Core/Math.h"
#include "engine/Scene/Object.h"

namespace Tamberlo
{
using namespace Engine;

void Spring::OnCharacterStay(CharacterActor& actor)
{
    // One that is on its way up from this very spring is still inside for a step or two.
    const Vec3 up = GetObject().Up();
    if (glm::dot(actor.Velocity(), up) > 0.75f * _speed)
        return;

    // Its own run goes on; only the throw is the spring's.
    const Vec3 run = ProjectOnPlane(actor.OwnVelocity(), Axis::Up);
    actor.Launch(up * _speed);
    actor.SetOwnVelocity(actor.OwnVelocity() + run);
    _bounced.Emit();
}

void Spring::Describe(Engine::Fields& fields)
{
    fields("speed", _speed)("bounced", _bounced);
}

} // namespace Tamberlo
