/*
 * Lets the simulation drive an object through the solid collider beside it, while the component is
 * active and not kinematic. SetDynamic is the one switch: it changes the body's kind and joins or
 * leaves the physics signals. Each fixed step notes the body's pose and spends the gathered force;
 * each frame then draws the object between that pose and the latest. Both first take over a move
 * made to the object by hand.
 */
#include "engine/Physics/RigidBody.h"

#include "engine/Assets/Assets.h"
#include "engine/Core/Time.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/Physics.h"
#include "engine/Scene/Object.h"

namespace Engine
{

void RigidBody::Construct(Physics& physics, const Time& time)
{
    _physics = &physics;
    _time = &time;
}

void RigidBody::Describe(Fields& fields)
{
    fields("kinematic", _kinematic)("mass", _material.mass)("gravity", _material.gravity);
    fields("friction", _material.friction)("bounciness", _material.bounciness)("angularDrag", _material.angularDrag);
    fields.Require("mass", _material.mass > 0, "must be positive");
}

void RigidBody::SetKinematic(bool kinematic)
{
    // While inactive only the flag changes; OnActivate reads it later.
    if (std::exchange(_kinematic, kinematic) != kinematic && IsActive())
        SetDynamic(!kinematic);
}

void RigidBody::AddForce(Vec3 force, ForceMode mode)
{
    if (!_kinematic)
        _velocityChange += VelocityChangeOf(force, mode, _material.mass, Time::FixedStep);
}

void RigidBody::OnCreate()
{
    // There is no early exit, so of several solid colliders the last is kept.
    for (const auto& component : GetObject().Components())
        if (auto* collider = dynamic_cast<Collider*>(&*component); collider && collider->_kind == BodyKind::Solid)
            _collider = collider;
    if (!_collider)
        throw ContentError("a RigidBody needs a Collider beside it");
    _collider->_material = _material;
    _collider->VisitTriggers();
}

void RigidBody::OnActivate()
{
    SetDynamic(!_kinematic);
}

void RigidBody::OnDeactivate()
{
    SetDynamic(false);
}

void RigidBody::SetDynamic(bool dynamic)
{
    // Cleared first, so that going dynamic twice does not leave two subscriptions; force still
    // waiting is dropped too.
    _simulating.Clear();
    _velocityChange = Vec3(0);
    if (!_collider)
        return;

    const Object& object = GetObject();
    _drawn = {object.Position(), object.Rotation()};
    _drawnLocal = {object.LocalPosition(), object.LocalRotation()};
    _previous = _collider->BodyPoseAt(_drawn);

    _collider->_kind = dynamic ? BodyKind::Dynamic : BodyKind::Solid;
    if (const BodyId body = _collider->_body)
    {
        // The body starts from the object's present pose, as does `_previous`, so that the first
        // blend has no stale end.
        _physics->Collision().Place(body, _previous);
        _physics->Collision().SetKind(body, _collider->_kind, _material);
    }
    if (dynamic)
    {
        _simulating += _physics->stepping.Subscribe([this] { Step(); });
        _simulating += _physics->presenting.Subscribe([this] { Present(); });
    }
}

bool RigidBody::IsSimulated() const
{
    return _collider && _collider->_body;
}

void RigidBody::Step()
{
    if (!IsSimulated())
        return;
    AdoptMoveByHand();
    CollisionWorld& collision = _physics->Collision();
    _previous = collision.PoseOf(_collider->_body);
    // An impulse is mass times change of velocity: a waiting change of 3 on a mass of 2 gives 6.
    // The exchange empties the store, so that no force acts twice.
    collision.ApplyImpulse(_collider->_body, std::exchange(_velocityChange, Vec3(0)) * _material.mass,
                           _previous.position);
}

void RigidBody::Present()
{
    if (!IsSimulated())
        return;
    AdoptMoveByHand();
    const Pose latest = _physics->Collision().PoseOf(_collider->_body);
    // An interpolation of 0.25 between x = 2 and x = 4 draws at 2.5.
    _drawn = _collider->ObjectPoseAt({glm::mix(_previous.position, latest.position, _time->interpolation),
                                      glm::slerp(_previous.rotation, latest.rotation, _time->interpolation)});

    Object& object = GetObject();
    object.SetPose(_drawn.position, _drawn.rotation);
    // Read back from the object, so that the exact comparison in AdoptMoveByHand finds no
    // difference until something else moves it.
    _drawnLocal = {object.LocalPosition(), object.LocalRotation()};
}

/// The body is moved by as much as the object was, and so keeps the part of a step that it is ahead by.
void RigidBody::AdoptMoveByHand()
{
    const Object& object = GetObject();
    if (object.LocalPosition() == _drawnLocal.position && object.LocalRotation() == _drawnLocal.rotation)
        return;

    const Pose from = _collider->BodyPoseAt(_drawn);
    _drawn = {object.Position(), object.Rotation()};
    _drawnLocal = {object.LocalPosition(), object.LocalRotation()};
    const Pose to = _collider->BodyPoseAt(_drawn);

    const auto moved = [&](const Pose& pose) -> Pose
    {
        return {pose.position + to.position - from.position,
                glm::normalize(to.rotation * glm::conjugate(from.rotation) * pose.rotation)};
    };
    CollisionWorld& collision = _physics->Collision();
    // Both ends of the blend shift alike, so that it does not sweep across the gap: with the
    // object drawn at x = 1 and put at 5, ends at 0.8 and 1.2 become 4.8 and 5.2.
    _previous = moved(_previous);
    collision.Place(_collider->_body, moved(collision.PoseOf(_collider->_body)));
}

} // namespace Engine
