#pragma once

#include "engine/Physics/Body.h"
#include "engine/Physics/CollisionShape.h"
#include "engine/Scene/Component.h"

namespace Engine
{

class Physics;

/// A solid convex shape, there while it is active. It follows its object's pose and scale however they are changed, and
/// carries or pushes the characters that it meets on the way.
class Collider : public Component
{
public:
    void Construct(Physics& physics) { _physics = &physics; }
    void Describe(Fields& fields) override;

    /// Its box in the world; a point at its object while it is inactive.
    BodyBounds Bounds() const;

protected:
    void OnActivate() override;
    void OnDeactivate() override;

    /// Brings the body to where the object has gone in `seconds`; 0 when it was put there.
    virtual void FollowObject(float seconds);

    /// From now on, triggers notice it.
    void VisitTriggers();

    Physics* _physics = nullptr;
    BodyId _body;
    BodyKind _kind = BodyKind::Solid;
    CollisionShape _shape;
    Pose _offset; ///< Of the shape, in the object's frame.

private:
    friend class Physics;
    friend class RigidBody;

    CollisionShape ScaledShape() const;
    Pose BodyPoseAt(const Pose& object) const;
    Pose ObjectPoseAt(const Pose& body) const;

    BodyMaterial _material;
    /// Whether it is of the level's shape, which a camera stops at; otherwise the camera fades it as it passes.
    bool _stopsCamera = true;
    bool _visitsTriggers = false;
    Vec3 _scale{1}; ///< The object's, as the body has it.
};

/// A collider that blocks nothing, and reports its visitors to every `TriggerListener` of both objects.
class Trigger : public Collider
{
public:
    Trigger() { _kind = BodyKind::Trigger; }
};

} // namespace Engine
