/*
 * Pushes a character on each stay call, either straight through its velocity or by a force, and
 * can then detach it from the ground.
 */
#include "game/props/Fan.h"

#include "engine/Character/CharacterActor.h"
#include "engine/Core/Fields.h"
#include "engine/Scene/Object.h"

namespace Tamberlo
{
using namespace Engine;

void Fan::Describe(Fields& fields)
{
    fields("speed", _speed)("mode", _mode)("forceNotGrounded", _forceNotGrounded);
}

void Fan::OnCharacterStay(CharacterActor& actor)
{
    const Vec3 lift = GetObject().Up() * _speed;
    // This adds up call by call: a speed of 2 gives 6 after three calls if nothing slows the
    // character.
    if (_mode == Mode::VELOCITY_CHANGE)
        actor.SetVelocity(actor.Velocity() + lift);
    else
        actor.AddForce(lift, _mode == Mode::RIGIDBODY_ACCELERATION ? ForceMode::Acceleration : ForceMode::Force);
    if (_forceNotGrounded)
        actor.ForceNotGrounded();
}

} // namespace Tamberlo
