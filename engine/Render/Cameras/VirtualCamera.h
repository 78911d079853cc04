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
    /// What is kept in sight: the view fades whatever comes between, and it too once the eye comes too near it.
    Handle<Object> subject;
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

    /// Whether the view cuts to the target rather than trailing it. Heeds its heading too.
    bool Trail(Vec3 target, float seconds);
    /// Degrees by which the view looks further down than at rest, so that the point aimed at stays where it is seen at
    /// rest while the view trails the target or has come in close to it; `toAim` is the way to it in the boom's frame.
    float PitchToKeep(Vec3 toAim) const;
    /// The height that the eye is held at: the target's, followed down no faster than `_descent`.
    Vec3 Pivot(Vec3 target, bool cut, float seconds);
    /// Degrees of the boom's pitch that keep the eye `held` metres higher than at `pitch`, up to where the view would
    /// look down `_steepest`.
    float Swing(float pitch, float held) const;
    /// Degrees by which the boom is turned aside from behind the target, whose pitch is `turned`.
    float Aside(Vec3 target, float yaw, float turned, float held, bool cut, float seconds);
    /// Of the metres `held` that the eye keeps its height by behind the target, those it keeps turned `aside`: beside
    /// the target it is no longer over what the target dropped from.
    static float Held(float held, float aside);
    /// How far from the target the eye may be, up to `length`.
    float Reach(Vec3 target, Vec3 direction, float length, bool cut, float seconds);
    /// How far a sphere of that radius goes from the target that way before it meets the level.
    float Room(Vec3 target, Vec3 direction, float length, float radius) const;
    /// How far the eye may be that way for what nears it and for what the target heads to, up to `length`.
    float Heeded(Vec3 target, Vec3 direction, float length) const;
    /// The room there will be from where the target is heading, as far as it can go that way.
    float RoomAhead(Vec3 target, Vec3 direction, float length) const;
    /// Whether the level comes nearer the eye there than the lens draws.
    bool IsInLevel(Vec3 eye);

    /// From the followed target, in its frame, and the degrees by which the view looks further down than it does.
    Vec3 _offset{0, 1, -6};
    /// From the followed target, in its frame: the point that stays in its place in the view, the middle of a body.
    Vec3 _aim{0};
    float _tilt = 0;
    /// Degrees below the horizon that the view looks at least and at most: never straight down, nor up from the floor.
    Vec2 _pitchRange{-30, 70};
    /// Degrees below the horizon that the view may look at most to keep the target's aim in its place, where the eye
    /// has come in over it, and degrees a second at which the view's pitch changes at most.
    float _steepest = 0;
    float _pitchRate = 0;
    float _look = 0;
    /// Seconds that the camera trails the target by, along each of the world's axes.
    Vec3 _damping{0};
    /// A target that moves further than this in a frame has been teleported, and the camera goes with it.
    float _snapDistance = 8;
    /// The room it keeps from the level's shape, and the rate at which it backs out again once the way is clear.
    float _radius = 0.35f;
    float _recovery = 4;
    /// Metres of room beyond `_radius` within which the level already draws the eye in, at `_approach` a second, so
    /// that a wall coming into its way brings it in smoothly rather than all at once.
    float _caution = 0.7f;
    float _approach = 12;
    /// Metres a second at which the eye comes in at most, unless it would otherwise be inside the level.
    float _closing = 60;
    /// Seconds ahead along its way at which the target's room is already heeded, so that a ledge that a falling runner
    /// drops past draws the eye in before it comes between.
    float _lead = 0.2f;
    /// Metres a second at which the view follows its target down at most; none follows it all the way at once.
    float _descent = 0;
    /// Degrees either way from behind the target that the boom may turn to, degrees a second at which it turns so at
    /// most, and metres below the held height that the target drops before it does.
    std::vector<float> _asides;
    float _asideRate = 0;
    float _asideDrop = 0.3f;

    Stage* _stage = nullptr;
    Physics* _physics = nullptr;
    std::optional<Vec3> _lastTarget;
    Vec3 _lag{0};
    std::vector<Hit> _contacts;
    /// Metres a second that the target moves.
    Vec3 _heading{0};
    /// Metres from the target to the eye, and the pivot's height.
    float _reach = 0;
    float _height = 0;
    float _aside = 0;
};

} // namespace Engine
