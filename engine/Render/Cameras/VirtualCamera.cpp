#include "engine/Render/Cameras/VirtualCamera.h"

#include "engine/Physics/Physics.h"
#include "engine/Render/Renderer.h"
#include "engine/Scene/Linker.h"

#include <algorithm>

namespace Engine
{
namespace
{

/// Degrees by which the view may swing up over its target, or down under an overhang, in steps, when a wall behind
/// would bring it too close.
constexpr float RiseStep = 10;
constexpr int RiseSteps = 4;
constexpr int DipSteps = 3;
/// The share of its length that the view would keep from its target before it rises over it.
constexpr float EnoughReach = 0.6f;
/// Degrees below the horizon that a risen view looks down at most, and above it that a lowered one looks up.
constexpr float SteepestPitch = 75;
constexpr float HighestPitch = 20;
/// Per second: the view swings quickly out of a runner's back, and settles as gently as it backs out from a wall.
constexpr float RiseRate = 10;
/// Of the closest distance: the nearest that the view looks through a wall from, and the steps by which it comes in.
constexpr float NearestShare = 0.6f;
constexpr float ThroughStep = 0.15f;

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
    fields("radius", _radius)("recovery", _recovery)("closest", _closest);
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
        const Vec3 eye = KeepClear(target, target + _lag + boom * _offset, seconds);
        object.SetPose(eye, boom * AngleAxis(_tilt + PitchToKeep(glm::inverse(boom) * (target - eye)), Axis::Right));
    }
    if (lookAt)
        object.SetRotation(LookRotation(lookAt->Position() + lookOffset - object.Position()));
}

/// A view that trails a falling or leaping target pitches with it, so that the target stays where it is seen at rest,
/// `toTarget` being the way to it in the boom's frame. Only the pitch: a turn would change where the stick leads.
float VirtualCamera::PitchToKeep(Vec3 toTarget) const
{
    if (glm::length(toTarget) < _radius)
        return 0;
    const auto downTo = [](Vec3 way) { return glm::degrees(std::atan2(-way.y, way.z)); };
    return downTo(toTarget) - downTo(-_offset);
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

/// The least rise that leaves the view enough room, else the least dip under an overhang that does, or none at all:
/// swinging into too little room would only look at the target from closer still.
float VirtualCamera::Rise(Vec3 target, float seconds)
{
    const float length = glm::length(_offset);
    // Nothing has come close behind the target, which is most of the time: no sweeps at all.
    if (length < _radius || (_riseStep == 0 && _reach >= EnoughReach && seconds > 0))
        return _rise = glm::mix(_rise, 0.0f, Smoothing(_recovery, seconds));
    const float pitch = glm::degrees(std::asin(glm::clamp(-(follow->Rotation() * Axis::Forward).y, -1.0f, 1.0f)));
    const int rises = std::clamp(static_cast<int>((SteepestPitch - pitch - _tilt) / RiseStep), 0, RiseSteps);
    const int dips = std::clamp(static_cast<int>((pitch + _tilt + HighestPitch) / RiseStep), 0, DipSteps);
    const auto enoughAt = [&](int step)
    {
        const Vec3 way = follow->Rotation() * AngleAxis(RiseStep * static_cast<float>(step), Axis::Right) * _offset;
        return RoomAlong(target, way / length, length) >= EnoughReach * length;
    };
    const auto leastSwing = [&]
    {
        for (int step = 0; step <= rises; ++step)
            if (enoughAt(step))
                return step;
        for (int step = -1; step >= -dips; --step)
            if (enoughAt(step))
                return step;
        return 0;
    };
    _riseStep = leastSwing();

    const float wanted = RiseStep * static_cast<float>(_riseStep);
    const bool outwards = wanted * (wanted - _rise) > 0;
    _rise = seconds > 0 ? glm::mix(_rise, wanted, Smoothing(outwards ? RiseRate : _recovery, seconds)) : wanted;
    return _rise;
}

Vec3 VirtualCamera::KeepClear(Vec3 target, Vec3 wanted, float seconds)
{
    const float length = glm::distance(target, wanted);
    if (length < _radius)
        return wanted;
    const Vec3 direction = (wanted - target) / length;
    float room = RoomAlong(target, direction, length);
    if (room < _closest)
        room = std::max(room, LookingThrough(target, direction, std::min(_closest, length)));
    const float allowed = room / length;
    _reach = std::min(allowed, glm::mix(_reach, allowed, Smoothing(_recovery, seconds)));
    return glm::mix(target, wanted, _reach);
}

/// Any nearer and the view would lose the target, so it goes as far as this even into a wall, whose inside it does not
/// see, unless there it would look at the back of something between it and the target.
float VirtualCamera::LookingThrough(Vec3 target, Vec3 direction, float closest) const
{
    for (float distance = closest; distance >= closest * NearestShare; distance -= ThroughStep * closest)
    {
        const std::optional<Hit> between =
            _physics->Collision().Raycast(target + direction * distance, -direction, distance);
        if (!between || between->distance <= lens.nearClip)
            return distance;
    }
    return 0;
}

/// A wall that only brushes the way, a pillar close beside the target say, leaves the view where it is so long as
/// the view's own place is clear and it sees the target: straight, or on both sides of something thin between them,
/// a pole or a stem, that would otherwise bring it in to the far side of that thing.
float VirtualCamera::RoomAlong(Vec3 target, Vec3 direction, float length)
{
    const CollisionWorld& world = _physics->Collision();
    const std::optional<Hit> wall = world.Sweep({target, _radius}, direction, length);
    if (!wall)
        return length;
    const Vec3 place = target + direction * length;
    const auto seen = [&](Vec3 point)
    {
        const float distance = glm::distance(place, point);
        return !world.Raycast(place, (point - place) / distance, distance);
    };
    // Straight up or down there are no sides to see past.
    const Vec3 across = glm::cross(direction, Axis::Up);
    const Vec3 side = _radius * across / std::max(glm::length(across), 1e-6f);
    if (world.Raycast(target, direction, length) &&
        !(glm::length(across) > 0.01f && seen(target + side) && seen(target - side)))
        return wall->distance;
    world.FindContacts({place, _radius}, 0, _contacts);
    return _contacts.empty() ? length : wall->distance;
}

} // namespace Engine
