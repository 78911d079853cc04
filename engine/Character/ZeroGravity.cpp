#include "engine/Character/ZeroGravity.h"

#include "engine/Character/CharacterActor.h"
#include "engine/Core/Fields.h"
#include "engine/Core/Math.h"
#include "engine/Scene/Object.h"

#include <algorithm>

namespace Engine
{
namespace
{

/// Per second: even from a standstill, the glide is on its line within a second.
constexpr float SlowestSettling = 4;

} // namespace

void ZeroGravity::Describe(Fields& fields)
{
    CharacterState::Describe(fields);
    fields("forwardSpeed", _forwardSpeed)("sinkSpeed", _sinkSpeed)("settleDrop", _settleDrop);
    fields("steerSpeed", _steerSpeed)("steerRate", _steerRate)("steerYaw", _steerYaw);
    fields.Require("settleDrop", _settleDrop > 0, "must be positive");
}

void ZeroGravity::OnEnterState()
{
    CharacterActor& actor = Actor();
    const Object& object = GetObject();
    _heading = YawOf(object.Forward());
    _swerve = 0;

    // The drop is fixed, and the rate is the one at which it begins with the speed of the fall.
    _dropLeft = _settleDrop - (object.Position().y - actor.Position().y);
    _settleRate = std::max((-actor.Velocity().y - _sinkSpeed) / _settleDrop, SlowestSettling);
}

void ZeroGravity::OnUpdateState(const CharacterIntent& intent, float seconds)
{
    const Quat heading = Yaw(_heading);
    _swerve += (glm::dot(intent.direction, heading * Axis::Right) - _swerve) * Smoothing(_steerRate, seconds);
    const float drop = _dropLeft * Smoothing(_settleRate, seconds);
    _dropLeft -= drop;

    CharacterActor& actor = Actor();
    actor.ForceNotGrounded(1);
    actor.Stop();
    actor.SetOwnVelocity(heading * Vec3(_swerve * _steerSpeed, -_sinkSpeed - drop / seconds, _forwardSpeed));
    actor.SetYaw(_heading + _swerve * _steerYaw);
}

} // namespace Engine
