#pragma once

#include "engine/Character/CharacterCapsule.h"

namespace Engine
{

/// Moves a capsule through the world by its velocity, one fixed step at a time: along walls, over slopes and steps,
/// with the platform under it and out of whatever runs into it. Gravity, jumps and steering are its owner's to add.
class CharacterMover
{
public:
    CharacterMover(CollisionWorld& world, const CharacterBuild& build);

    Vec3 position{0}; ///< Of the feet.
    float yaw = 0;
    /// Relative to the ground while it stands, and to the world in the air.
    Vec3 velocity{0};
    /// The level part of `velocity` that came from outside: a platform left behind, a gust, a knock. Steering leaves it
    /// alone, walls take from it, and landing ends it.
    Vec3 momentum{0};

    /// The first half of a step: goes where the ground has gone.
    void RideGround();
    /// The second half: gets out of whatever has moved into the capsule, then moves by the velocity and by `shift`.
    /// Without `mayStand` it collides, but nothing is ground.
    void Move(float seconds, Vec3 shift, bool mayStand);

    /// Takes off, with the speed of the ground. A sinking platform is left out, so as not to spoil a jump.
    void LeaveGround();
    /// Stands on the ground within `depth` below, if there is any.
    void SnapToGround(float depth);
    /// Is there at once, at rest and in the air.
    void Teleport(Vec3 feet);

    bool IsGrounded() const { return _ground.has_value(); }
    BodyId GroundBody() const { return _ground ? _ground->body : BodyId{}; }
    bool IsGroundWithin(float depth) const { return _capsule.FindGround(position, depth).has_value(); }

private:
    struct Slide;

    void Depenetrate();
    std::optional<Hit> DeepestOverlap(Vec3 feet) const;
    bool IsFloorWithin(Vec3 way, float distance) const;
    Vec3 Escape(Vec3 normal) const;
    std::optional<float> ClearanceAlong(Vec3 way) const;
    void Collide(const Hit& hit, Vec3 normal);

    void Walk(Vec3 way);
    void Fly(Vec3 way, bool mayStand);
    void Rise(float height);
    void Fall(float depth, bool mayStand);
    Slide SlideLevel(Vec3 from, Vec3 way) const;
    std::optional<Slide> StepUp(Vec3 way) const;
    void Accept(const Slide& slide);
    void StandOn(const Hit& ground);

    CollisionWorld& _world;
    CharacterBuild _build;
    CharacterCapsule _capsule;
    std::optional<Hit> _ground;
    Pose _groundPose; ///< Where the ground's body was when last stood on.
    /// The speed taken from the ground on leaving it in this step, whose share of the way the ride has already made.
    Vec3 _inherited{0};
};

/// How many degrees about the vertical a platform has turned from one rotation to the other. Rolling is no turn.
float TurnBetween(Quat from, Quat to);

} // namespace Engine
