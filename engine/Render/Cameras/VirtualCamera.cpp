#include "engine/Render/Cameras/VirtualCamera.h"

#include "engine/Physics/Physics.h"
#include "engine/Render/Renderer.h"

#include <algorithm>
#include <tuple>

namespace Engine
{
namespace
{

/// Degrees by which the view may swing up over its target, in steps, when a wall behind would bring it too close.
constexpr float RiseStep = 10;
constexpr int RiseSteps = 4;
/// The share of its length that the view would keep from its target before it rises over it.
constexpr float EnoughReach = 0.6f;
/// Degrees below the horizon that a risen view looks down at most.
constexpr float SteepestPitch = 75;
/// Per second: the view rises quickly out of a runner's back, and settles as gently as it backs out from a wall.
constexpr float RiseRate = 10;

} // namespace

void VirtualCamera::Construct(Renderer& renderer, Physics& physics)
{
    _stage = &renderer.stage;
    _physics = &physics;
}

void VirtualCamera::Describe(Fields& fields)
{
    fields("priority", priority)("blendTime", blendTime)("follow", follow)("lookAt", lookAt)("lookOffset", lookOffset);
    fields("offset", _offset)("tilt", _tilt)("damping", _damping)("snapDistance", _snapDistance);
    fields("radius", _radius)("recovery", _recovery);
    lens.Describe(fields);
}

void VirtualCamera::OnActivate()
{
    _stage->virtualCameras.push_back(this);
    _lastTarget.reset();
}

void VirtualCamera::OnDeactivate()
{
    std::erase(_stage->virtualCameras, this);
}

void VirtualCamera::Track(float seconds)
{
    Object& object = GetObject();
    if (follow)
    {
        const Vec3 target = follow->Position();
        const bool cut = Trail(target, seconds);
        const Quat boom = follow->Rotation() * AngleAxis(Rise(target, cut ? 0 : seconds), Axis::Right);
        object.SetPose(KeepClear(target, target + _lag + boom * _offset, seconds),
                       boom * AngleAxis(_tilt, Axis::Right));
    }
    if (lookAt)
        object.SetRotation(LookRotation(lookAt->Position() + lookOffset - object.Position()));
}

bool VirtualCamera::Trail(Vec3 target, float seconds)
{
    const std::optional<Vec3> last = std::exchange(_lastTarget, target);
    if (!last || glm::distance(*last, target) > _snapDistance)
    {
        _lag = Vec3(0);
        _reach = 1;
        return true;
    }
    if (seconds <= 0)
        return false;

    // Exact for a target at a steady speed, so frames of uneven length cause no jitter.
    const Vec3 steadyLag = (*last - target) / seconds * _damping;
    _lag = glm::mix(steadyLag, _lag, glm::exp(-seconds / glm::max(_damping, 1e-6f)));
    return false;
}

/// With no time gone by, as after a cut, the view takes the rise it wants at once.
float VirtualCamera::Rise(Vec3 target, float seconds)
{
    const float length = glm::length(_offset);
    if (length < _radius)
        return 0;
    const float pitch = glm::degrees(std::asin(glm::clamp(-(follow->Rotation() * Axis::Forward).y, -1.0f, 1.0f)));
    const int steps = std::clamp(static_cast<int>((SteepestPitch - pitch - _tilt) / RiseStep), 0, RiseSteps);

    // The least rise that leaves the view enough room, or else the one that leaves it the most.
    float wanted = 0, room = 0;
    for (int step = 0; step <= steps && room < EnoughReach * length; ++step)
    {
        const float rise = RiseStep * static_cast<float>(step);
        const Vec3 way = follow->Rotation() * AngleAxis(rise, Axis::Right) * (_offset / length);
        const std::optional<Hit> wall = _physics->Collision().Sweep({target, _radius}, way, length);
        const float clear = wall ? wall->distance : length;
        if (clear > room)
            std::tie(wanted, room) = std::pair(rise, clear);
    }
    _rise = seconds > 0 ? glm::mix(_rise, wanted, Smoothing(wanted > _rise ? RiseRate : _recovery, seconds)) : wanted;
    return _rise;
}

Vec3 VirtualCamera::KeepClear(Vec3 target, Vec3 wanted, float seconds)
{
    const float length = glm::distance(target, wanted);
    if (length < _radius)
        return wanted;
    const std::optional<Hit> wall = _physics->Collision().Sweep({target, _radius}, (wanted - target) / length, length);
    const float allowed = wall ? wall->distance / length : 1;
    _reach = std::min(allowed, glm::mix(_reach, allowed, Smoothing(_recovery, seconds)));
    return glm::mix(target, wanted, _reach);
}

} // namespace Engine
