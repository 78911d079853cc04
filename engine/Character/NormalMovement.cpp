#include "engine/Character/NormalMovement.h"

#include "engine/Character/CharacterActor.h"
#include "engine/Core/Fields.h"
#include "engine/Core/Math.h"

#include <algorithm>
#include <cmath>

namespace Engine
{
namespace
{

/// Added to the timers, so that rounding never costs one its last step.
constexpr float Margin = 1e-4f;

} // namespace

void NormalMovement::Describe(Fields& fields)
{
    CharacterState::Describe(fields);
    fields("speed", _speed)("startTime", _startTime)("stopTime", _stopTime);
    fields("airControl", _airControl)("turnRate", _turnRate);
    fields("jumpHeight", _jumpHeight)("jumpTime", _jumpTime)("airJumpHeight", _airJumpHeight)("airJumps", _airJumps);
    fields("fallGravity", _fallGravity)("releaseGravity", _releaseGravity)("firmRise", _firmRise);
    fields("maxFallSpeed", _maxFallSpeed);
    fields("coyoteTime", _coyoteTime)("bufferTime", _bufferTime);
    for (const auto& [name, value] : {std::pair{"speed", _speed},
                                      {"startTime", _startTime},
                                      {"stopTime", _stopTime},
                                      {"jumpHeight", _jumpHeight},
                                      {"jumpTime", _jumpTime},
                                      {"airJumpHeight", _airJumpHeight}})
        fields.Require(name, value > 0, "must be positive");
}

void NormalMovement::OnCreate()
{
    Listen(Actor().launched, [this] { ForgetJumps(); });
    Listen(Actor().teleported, [this] { ForgetJumps(); });
}

void NormalMovement::OnUpdateState(const CharacterIntent& intent, float seconds)
{
    if (Actor().IsGrounded())
    {
        _coyote = _coyoteTime + Margin;
        _rise = -1;
        _airJumpsMade = 0;
    }
    Run(intent.direction, seconds);
    Fall(intent.actions.jumpReleased, seconds);
    AnswerJump(intent.actions.jump, seconds);

    _coyote -= seconds;
    _buffer -= seconds;
    _rise -= seconds;
    _firm -= seconds;
}

void NormalMovement::Run(Vec3 direction, float seconds)
{
    CharacterActor& actor = Actor();
    const Vec3 velocity = actor.OwnVelocity();
    const Vec3 level = ProjectOnPlane(velocity, Axis::Up);
    const Vec3 wished = direction * _speed;

    // Turning round brakes first, so it is as sharp as stopping.
    const bool braking = glm::dot(wished - level, level) < 0;
    const float rate = _speed / (braking ? _stopTime : _startTime) * (actor.IsGrounded() ? 1 : _airControl);
    actor.SetOwnVelocity(MoveTowards(level, wished, rate * seconds) + Axis::Up * velocity.y);

    if (NormalizeOrZero(direction) != Vec3(0))
        actor.SetYaw(actor.Yaw() + DeltaAngle(actor.Yaw(), YawOf(direction)) * Smoothing(_turnRate, seconds));
}

void NormalMovement::Fall(bool jumpReleased, float seconds)
{
    CharacterActor& actor = Actor();
    if (actor.IsGrounded())
        return;

    Vec3 velocity = actor.OwnVelocity();
    const float weight = velocity.y <= 0 ? _fallGravity : jumpReleased && _rise >= 0 && _firm < 0 ? _releaseGravity : 1;
    velocity.y = std::max(velocity.y - RisingGravity() * weight * seconds, -_maxFallSpeed);
    actor.SetOwnVelocity(velocity);
}

void NormalMovement::AnswerJump(bool asked, float seconds)
{
    if (asked)
        _buffer = _bufferTime + Margin;
    if (_buffer < 0)
        return;

    if (_coyote >= 0)
    {
        Jump(_jumpHeight, seconds);
        groundJumped.Emit();
    }
    else if (_airJumpsMade < _airJumps && !IsAboutToLand(seconds))
    {
        ++_airJumpsMade;
        Jump(_airJumpHeight, seconds);
        airJumped.Emit();
    }
}

void NormalMovement::Jump(float height, float seconds)
{
    CharacterActor& actor = Actor();
    const float gravity = RisingGravity();
    const float takeOff = std::sqrt(2 * gravity * height);

    // A step moves at the speed of its middle, which puts every one of them on the true arc. A jump never slows a rise.
    Vec3 velocity = actor.OwnVelocity();
    const bool lifted = velocity.y > takeOff;
    velocity.y = std::max(velocity.y, takeOff - gravity * seconds / 2);
    actor.SetOwnVelocity(velocity);
    actor.ForceNotGrounded(1);

    _rise = lifted ? -1 : takeOff / gravity;
    _firm = _firmRise;
    _coyote = _buffer = -1;
}

/// A press just before landing means the next jump from the ground. Spent in the air, it would leave the player without
/// the second jump that they count on. It is kept if the ground comes within the moves that it outlasts, this one
/// included, falling ever faster as it would.
bool NormalMovement::IsAboutToLand(float seconds) const
{
    const CharacterActor& actor = Actor();
    float speed = -actor.Velocity().y;
    if (speed <= 0)
        return false;
    float depth = 0;
    for (int move = static_cast<int>(_buffer / seconds); move > 0; --move)
    {
        depth += speed * seconds;
        speed = std::min(speed + RisingGravity() * _fallGravity * seconds, _maxFallSpeed);
    }
    return depth > 0 && actor.IsGroundWithin(depth);
}

void NormalMovement::ForgetJumps()
{
    _coyote = _buffer = _rise = -1;
    _airJumpsMade = 0;
}

} // namespace Engine
