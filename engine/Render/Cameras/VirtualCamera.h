#pragma once

#include "engine/Physics/Body.h"
#include "engine/Render/Cameras/CameraView.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Handle.h"

namespace Engine
{

class Physics;
class Renderer;
struct Stage;

/// A point of view on offer to the main camera, which takes the active one of highest priority, and of those the
/// latest. With no targets it is simply its object's pose.
class VirtualCamera final : public Component
{
public:
    int priority = 10;
    Lens lens;
    /// Seconds over which the view comes over to this camera.
    float blendTime = 0.8f;

    /// A target to stay behind, looking the way it does.
    Handle<Object> follow;
    /// A target to turn to, and the point beside its origin to look at.
    Handle<Object> lookAt;
    Vec3 lookOffset{0};

    void Construct(Renderer& renderer, Physics& physics);
    void Describe(Fields& fields) override;

    /// Moves its object after its targets. Called once a frame, when all else has moved.
    void Track(float seconds);

private:
    void OnActivate() override;
    void OnDeactivate() override;

    /// Whether the view cuts to the target rather than trailing it.
    bool Trail(Vec3 target, float seconds);
    /// Degrees by which the view looks further down than at rest.
    float PitchToKeep(Vec3 toTarget) const;
    /// Degrees by which the view swings up over the target, or down under an overhang, out of a wall's way.
    float Rise(Vec3 target, float seconds);
    Vec3 KeepClear(Vec3 target, Vec3 wanted, float seconds);
    /// How far from the target the view may go that way, up to `length`.
    float RoomAlong(Vec3 target, Vec3 direction, float length);
    /// How far from the target the view may go that way through a wall: `closest`, or none.
    float LookingThrough(Vec3 target, Vec3 direction, float closest) const;

    /// From the followed target, in its frame, and the degrees by which the view looks further down than it does.
    Vec3 _offset{0, 1, -6};
    float _tilt = 0;
    /// Seconds that the camera trails the target by, along each of the world's axes.
    Vec3 _damping{0};
    /// A target that moves further than this in a frame has been teleported, and the camera goes with it.
    float _snapDistance = 8;
    /// The room it keeps from walls, and the rate at which it backs out again once a wall is out of the way.
    float _radius = 0.35f;
    float _recovery = 4;
    /// The view comes no closer to the target than this where it can look through a wall.
    float _closest = 0;

    Stage* _stage = nullptr;
    Physics* _physics = nullptr;
    std::optional<Vec3> _lastTarget;
    Vec3 _lag{0};
    /// The share of the way from the target to the wanted place that walls allow.
    float _reach = 1;
    float _rise = 0;
    int _riseStep = 0;
    std::vector<Hit> _contacts;
};

} // namespace Engine
