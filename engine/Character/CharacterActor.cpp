/*
 * Moves a character in fixed steps and poses its object in between. A step adopts any move by
 * hand, rides the ground, lets the listeners of `steering` set velocities, moves, and records the
 * result in the trail, from which `Present` poses the object. `_drawnLocal` keeps the last pose
 * written here, so any other pose found on the object counts as a move by hand and becomes a
 * teleport.
 */
#include "engine/Character/CharacterActor.h"

#include "engine/Core/Math.h"
#include "engine/Core/Time.h"
#include "engine/Physics/Physics.h"
#include "engine/Scene/Linker.h"
#include "engine/Scene/World.h"

namespace Engine
{
namespace
{

constexpr float ForcedGroundDepth = 2;

} // namespace

void CharacterActor::Construct(Physics& physics, const Time& time)
{
    Collider::Construct(physics);
    _time = &time;

    _kind = BodyKind::Character;
    _shape = {CollisionShapeKind::Capsule, {2 * _build.radius, _build.height, 2 * _build.radius}};
    // The object is at the feet, so the capsule's centre lies half the height above it.
    _offset.position.y = _build.height / 2;
    VisitTriggers();
    _mover.emplace(physics.Collision(), _build);
    _trail = CharacterTrail(_build.radius);
    Teleport(GetObject());
}

void CharacterActor::Describe(Fields& fields)
{
    fields("radius", _build.radius)("height", _build.height)("mass", _build.mass)("grip", _grip);
    fields("slopeLimit", _build.slopeLimit)("stepHeight", _build.stepHeight);
    fields("constrainRotation", constrainRotation)("upDirectionReference", upDirectionReference);
    fields.Require("radius", _build.radius > 0, "must be positive");
    fields.Require("height", _build.height >= 2 * _build.radius, "must be twice the radius or more");
    fields.Require("mass", _build.mass > 0, "must be positive");
    fields.Require("slopeLimit", _build.slopeLimit >= 0 && _build.slopeLimit <= 80, "must be from 0 to 80");
}

void CharacterActor::Teleport(Vec3 position)
{
    _mover->Teleport(position);
    _shift = Vec3(0);
    _airborneSteps = 0;
    ResetTrail();
    teleported.Emit();
}

void CharacterActor::Teleport(const Object& point)
{
    // The yaw goes first, for the other overload writes it into the trail and the object.
    SetYaw(YawOf(point.Forward()));
    Teleport(point.Position());
}

void CharacterActor::SetVelocity(Vec3 velocity)
{
    if (_kinematic)
        return;
    // Velocity and momentum change alike on the level, so the steered part stays as it was: going
    // from (1, 0, 0) to (3, 5, 0) adds (2, 0, 0) to the momentum.
    _mover->momentum += ProjectOnPlane(velocity - _mover->velocity, Axis::Up);
    _mover->velocity = velocity;
}

void CharacterActor::AddForce(Vec3 force, ForceMode mode)
{
    SetVelocity(Velocity() + VelocityChangeOf(force, mode, _build.mass, Time::FixedStep));
}

void CharacterActor::Launch(Vec3 velocity)
{
    // Leaving the ground adds the platform's speed, so `Stop` has to come after it, or the launch
    // would vary with the platform.
    ForceNotGrounded(1);
    Stop();
    SetVelocity(velocity);
    launched.Emit();
}

void CharacterActor::Stop()
{
    _mover->velocity = _mover->momentum = Vec3(0);
}

void CharacterActor::ForceGrounded()
{
    if (_alwaysNotGrounded)
        return;
    // Comes first, because `ResetTrail` poses the object from the mover and would undo a move by
    // hand not yet adopted.
    AdoptMoveByHand();
    _physics->CatchUp();
    _airborneSteps = 0;
    _mover->RideGround();
    _mover->SnapToGround(ForcedGroundDepth);
    ResetTrail();
}

void CharacterActor::ForceNotGrounded(int steps)
{
    // A shorter request does not cut short a longer one that is still running.
    _airborneSteps = std::max(_airborneSteps, steps);
    _mover->LeaveGround();
}

void CharacterActor::SetAlwaysNotGrounded(bool always)
{
    _alwaysNotGrounded = always;
    if (always)
        _mover->LeaveGround();
}

void CharacterActor::SetKinematic(bool kinematic)
{
    if (std::exchange(_kinematic, kinematic) != kinematic)
        Stop();
}

void CharacterActor::OnActivate()
{
    AdoptMoveByHand();
    Collider::OnActivate();
    ListenWhileActive(_physics->stepping, [this] { Step(); });
    ListenWhileActive(_physics->presenting, [this] { Present(); });
}

void CharacterActor::Step()
{
    AdoptMoveByHand();
    _mover->RideGround();
    _carried = {_mover->position, _mover->yaw};

    GetWorld().Guarded(*this, [&] { steering.Emit(Time::FixedStep); });
    // A listener of `steering` may have switched this component off; the step then ends before the
    // move.
    if (!IsActive())
        return;

    if (constrainRotation)
        _up = upDirectionReference ? Position() - upDirectionReference->Position() : constraintUpDirection;
    const bool wasGrounded = IsGrounded();
    // Read before the move, since standing on ground zeroes the vertical speed and `landed` would
    // report no fall.
    const float fallSpeed = -Velocity().y;
    if (!_kinematic)
        Move(Time::FixedStep);
    _shift = Vec3(0);

    const BodyId ground = _mover->GroundBody();
    // The step of a landing had no ride, so in the platform's frame it began that much further on.
    if (ground && !wasGrounded)
        _carried.position += _physics->Collision().VelocityAt(ground, _mover->position) * Time::FixedStep;
    _trail.Record(_carried, {_mover->position, _mover->yaw}, ground,
                  ground ? _physics->Collision().PoseOf(ground) : Pose{});
    PlaceBody();
    if (ground && !wasGrounded)
        GetWorld().Guarded(*this, [&] { landed.Emit(fallSpeed); });
}

void CharacterActor::Move(float seconds)
{
    // Takes the same amount from velocity and momentum, so the ground's grip leaves the steered
    // part alone. With momentum (2, 0, 0) and a share of 0.1, both lose 0.2.
    if (IsGrounded())
        SetVelocity(Velocity() - _mover->momentum * Smoothing(_grip, seconds));
    _mover->Move(seconds, _shift, _airborneSteps == 0 && !_alwaysNotGrounded);
    // Counted down after the move, so a count of 1 bars landing in exactly one move.
    _airborneSteps = std::max(_airborneSteps - 1, 0);
}

void CharacterActor::Present()
{
    AdoptMoveByHand();
    const CollisionWorld& collision = _physics->Collision();
    std::optional<Pose> platform;
    if (collision.Contains(_trail.Platform()))
        platform = collision.PoseOf(_trail.Platform());
    PoseObject(_trail.Draw(_time->interpolation, _time->delta, platform));
}

void CharacterActor::AdoptMoveByHand()
{
    const Object& object = GetObject();
    // Compared under the parent, so that a parent which moves its child along does not cause a
    // teleport.
    if (object.LocalPosition() != _drawnLocal.position || object.LocalRotation() != _drawnLocal.rotation)
        Teleport(object);
}

void CharacterActor::ResetTrail()
{
    _carried = {_mover->position, _mover->yaw};
    _trail.Reset(_carried);
    PoseObject(_carried);
    PlaceBody();
}

void CharacterActor::PoseObject(const Stance& stance)
{
    const Vec3 up = NormalizeOrZero(_up);
    // An up direction of zero, as when the character is exactly at its reference, gives no lean.
    const Quat lean = up == Vec3(0) ? NoRotation : Quat(Axis::Up, up);

    Object& object = GetObject();
    object.SetPose(stance.position, lean * Engine::Yaw(stance.yaw));
    // Read back from the object, so that the exact comparison in `AdoptMoveByHand` is not upset by
    // rounding.
    _drawnLocal = {object.LocalPosition(), object.LocalRotation()};
}

void CharacterActor::PlaceBody()
{
    if (_body)
        _physics->Collision().Place(_body, {_mover->position + _offset.position});
}

} // namespace Engine
