/*
 * Moves the player's character through its actor, and on creation publishes its object in the
 * shared PlayerModel, whose Position and Rotation read from it.
 */
#include "framework/Player/Player.h"

#include "engine/Character/CharacterActor.h"
#include "engine/Character/CharacterStateController.h"
#include "engine/Character/NormalMovement.h"
#include "engine/Scene/Linker.h"
#include "framework/Player/PlayerModel.h"

namespace Korvane
{
using namespace Engine;

void Player::Describe(Fields& fields)
{
    fields.Required("actor", actor).Required("controller", controller);
    fields.Required("movementState", movementState).Required("visual", visual);
}

void Player::Teleport(const Object& point)
{
    actor->Teleport(point);
    actor->SetUp(point.Up());
    if (actor->constrainRotation)
    {
        // Clears the reference and takes the point's up as the fixed direction, so that the
        // constraint agrees with the SetUp above.
        actor->upDirectionReference = {};
        actor->constraintUpDirection = point.Up();
    }
    // Comes last, so an override finds the actor already moved and its up direction set.
    OnTeleported(point);
}

void Player::ForceGrounded()
{
    actor->ForceGrounded();
}

void Player::OnCreate()
{
    _playerModel->Transform.Set(&GetObject());
}

} // namespace Korvane
