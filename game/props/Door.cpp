/*
 * Keeps the body kinematic until the player's touch decides what the door is. A shut door swaps to
 * its closed look and stays put; an open one is released, pushed away from the player and
 * destroyed after a delay.
 */
#include "game/props/Door.h"

#include "engine/Core/Math.h"
#include "engine/Physics/RigidBody.h"
#include "engine/Scene/Linker.h"

namespace Tamberlo
{
using namespace Engine;

void Door::Describe(Fields& fields)
{
    fields.Required("closedDoorModel", _closedDoorModel).Required("openDoorModel", _openDoorModel);
    fields.Required("doorRigidbody", _doorRigidbody)("isClosed", _isClosed);
    fields("impulseForce", _impulseForce)("destroyDelay", _destroyDelay)("opened", _opened);
}

void Door::SetDoorModel(const Object& model)
{
    _closedDoorModel->SetActive(_closedDoorModel.Get() == &model);
    _openDoorModel->SetActive(_openDoorModel.Get() == &model);
}

void Door::OnStart()
{
    SetDoorModel(*_openDoorModel);
    _doorRigidbody->SetKinematic(true);
}

void Door::OnPlayerEnter(Object& player)
{
    // A door already in flight can be touched again; without this it would get another impulse,
    // timer and event.
    if (_isDoorOpened)
        return;
    if (_isClosed)
        return SetDoorModel(*_closedDoorModel);

    _isDoorOpened = true;
    // Has to come before the impulse, since a kinematic body does not respond to forces.
    _doorRigidbody->SetKinematic(false);
    // The push has the same strength at any distance, and is zero if both positions coincide.
    const Vec3 away = NormalizeOrZero(GetObject().Position() - player.Position());
    _doorRigidbody->AddForce(away * _impulseForce, ForceMode::Impulse);
    Schedule(_destroyDelay, [this] { DestroyDoor(); });
    _opened.Emit();
}

} // namespace Tamberlo
