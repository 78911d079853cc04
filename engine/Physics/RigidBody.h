#pragma once

#include "engine/Physics/Body.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Handle.h"

namespace Engine
{

class Collider;
class Physics;
struct Time;

/// Hands its object, with the solid collider on it, to the simulation, and makes it a visitor of triggers.
/// The object is drawn between the last two fixed steps. Moving it by hand moves the body too; moving its parent does
/// not.
class RigidBody : public Component
{
public:
    void Construct(Physics& physics, const Time& time);
    void Describe(Fields& fields) override;

    /// A kinematic body stays with its object like any collider, and ignores forces.
    void SetKinematic(bool kinematic);
    bool IsKinematic() const { return _kinematic; }

    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);

private:
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;

    void SetDynamic(bool dynamic);
    bool IsSimulated() const;
    void Step();
    void Present();
    void AdoptMoveByHand();

    Physics* _physics = nullptr;
    const Time* _time = nullptr;
    BodyMaterial _material;
    bool _kinematic = false;

    Handle<Collider> _collider;
    Subscriptions _simulating;
    Vec3 _velocityChange{0}; ///< Waiting for the next step.
    Pose _previous;          ///< The body's, before the last step.
    Pose _drawn;             ///< The object's, as this last left it: in the world,
    Pose _drawnLocal;        ///< and under its parent.
};

} // namespace Engine
