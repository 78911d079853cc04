/*
 * Spawns a ball as a child of the cannon on a repeating timer, kicks it with a single impulse and
 * then emits the event.
 */
#include "game/props/BallCannon.h"

#include "engine/Assets/Assets.h"
#include "engine/Core/Math.h"
#include "engine/Scene/Spawner.h"
#include "game/props/Ball.h"

namespace Tamberlo
{
using namespace Engine;

void BallCannon::Describe(Fields& fields)
{
    fields.Required("ballPrefab", _ballPrefab)("cooldown", _cooldown)("force", _force)("fired", _fired);
    fields.Require("cooldown", _cooldown > 0, "must be positive");
}

void BallCannon::SpawnBall()
{
    Object& cannon = GetObject();
    Ball& ball = GetSpawner().Spawn<Ball>(_ballPrefab, {&cannon, cannon.Position(), NoRotation});
    // Works from right to left: the force is turned from the cannon's frame into the world, then
    // swung by up to 90 degrees to either side. A draw of 0 keeps the aim.
    ball.AddForce(Yaw(_random->Range(-90, 90)) * cannon.Rotation() * _force, ForceMode::Impulse);
    _fired.Emit();
}

void BallCannon::OnStart()
{
    // The first shot also waits: a cooldown of 3 fires at 3, 6 and 9 seconds after the start.
    ScheduleRepeating(_cooldown, _cooldown, [this] { SpawnBall(); });
}

} // namespace Tamberlo
