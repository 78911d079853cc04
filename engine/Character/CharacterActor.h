#pragma once

#include "engine/Character/CharacterMover.h"
#include "engine/Character/CharacterTrail.h"
#include "engine/Core/Signal.h"
#include "engine/Physics/Collider.h"
#include "engine/Scene/Handle.h"

namespace Engine
{

struct Time;

/// A character's body: an upright capsule with its feet at the object, which states steer and zones push. It is the
/// collider that triggers are told of. Characters pass through one another.
///
/// Everything here is the state of the latest fixed step; the object is posed every frame, a little behind it.
/// Moving the object by hand is a teleport.
class CharacterActor : public Collider
{
public:
    void Construct(Physics& physics, const Time& time);
    void Describe(Fields& fields) override;

    Vec3 Position() const { return _mover->position + _shift; }
    /// Travels there in the next step, on top of its own way and as far as walls allow: what a conveyor does.
    void SetPosition(Vec3 position) { _shift = position - _mover->position; }
    /// Is there at once and at rest. The triggers it has left hear of it in the next step.
    void Teleport(Vec3 position);
    /// The same, and faces as the point does.
    void Teleport(const Object& point);

    float Yaw() const { return _mover->yaw; }
    void SetYaw(float yaw) { _mover->yaw = yaw; }

    /// How the body leans. The capsule stays upright and falls straight down whatever this is.
    Vec3 Up() const { return _up; }
    void SetUp(Vec3 up) { _up = up; }
    /// While set, every step turns `Up` away from `upDirectionReference` or, without one, to `constraintUpDirection`.
    bool constrainRotation = true;
    Handle<Object> upDirectionReference;
    Vec3 constraintUpDirection = Axis::Up;

    /// Relative to the ground while it stands, where the vertical part is zero.
    Vec3 Velocity() const { return _mover->velocity; }
    Vec3 VerticalVelocity() const { return {0, _mover->velocity.y, 0}; }
    /// A change from outside. Its level part becomes momentum, which steering does not take back; its upward part lifts
    /// a standing character only together with `ForceNotGrounded`.
    void SetVelocity(Vec3 velocity);
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    /// Takes off at this velocity, whatever it had before: what a spring does.
    void Launch(Vec3 velocity);
    void Stop();

    /// The velocity less the momentum: the part that a state steers.
    Vec3 OwnVelocity() const { return _mover->velocity - _mover->momentum; }
    void SetOwnVelocity(Vec3 velocity) { _mover->velocity = velocity + _mover->momentum; }

    bool IsGrounded() const { return _mover->IsGrounded(); }
    bool IsGroundWithin(float depth) const { return _mover->IsGroundWithin(depth); }
    /// Stands at once on the ground a little way below, if there is any.
    void ForceGrounded();
    /// Takes off, with the speed of its platform, and does not land for that many steps.
    void ForceNotGrounded(int steps = 3);
    void SetAlwaysNotGrounded(bool always);

    /// A kinematic character stays where it is, and still visits triggers.
    void SetKinematic(bool kinematic);
    bool IsKinematic() const { return _kinematic; }

    /// In every step, with its seconds, just before the move: the time to steer.
    Signal<float> steering;
    /// With the speed of the fall.
    Signal<float> landed;
    Signal<> launched;
    Signal<> teleported;

private:
    void OnActivate() override;
    void FollowObject(float) override {}

    void Step();
    void Move(float seconds);
    void Present();
    void AdoptMoveByHand();
    void ResetTrail();
    void PoseObject(const Stance& stance);
    void PlaceBody();

    const Time* _time = nullptr;
    CharacterBuild _build;
    float _grip = 6; ///< How fast the ground takes momentum away, per second.

    std::optional<CharacterMover> _mover; ///< There from injection on.
    CharacterTrail _trail{0};
    Stance _carried; ///< Where the platform alone took it in this step.
    Vec3 _shift{0};
    Vec3 _up = Axis::Up;
    int _airborneSteps = 0;
    bool _alwaysNotGrounded = false;
    bool _kinematic = false;

    Pose _drawnLocal; ///< The object's pose under its parent, as this last left it.
};

} // namespace Engine
