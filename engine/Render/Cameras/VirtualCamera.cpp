#include "engine/Render/Cameras/VirtualCamera.h"

#include "engine/Core/Time.h"
#include "engine/Physics/Physics.h"
#include "engine/Render/Renderer.h"
#include "engine/Scene/Linker.h"

namespace Engine
{

void VirtualCamera::Construct(Renderer& renderer, Physics& physics)
{
    _stage = &renderer.stage;
    _physics = &physics;
}

void VirtualCamera::Describe(Fields& fields)
{
    fields("priority", priority)("blendTime", blendTime)("follow", follow)("subject", subject);
    fields("lookAt", lookAt)("lookOffset", lookOffset);
    fields("offset", _offset)("aim", _aim)("tilt", _tilt)("pitchRange", _pitchRange)("damping", _damping);
    fields("snapSpeed", _snapSpeed)("radius", _radius)("recovery", _recovery)("caution", _caution)("descent", _descent);
    fields("approach", _approach);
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

/// The eye keeps its distance and pitch wherever it can. Only the level's shape moves it: one sweep from the pivot
/// out to where the eye would be brings it in, and it eases back out once the way is clear. All else that comes
/// between is faded by the renderer, and never moves the eye.
void VirtualCamera::Track(float seconds)
{
    Object& object = GetObject();
    if (follow)
    {
        const Vec3 target = follow->Position();
        const bool cut = Trail(target, seconds);

        // 1. The boom: the target's turn, its pitch within bounds, so that the eye never comes straight overhead.
        const Vec3 ahead = follow->Rotation() * Axis::Forward;
        const float yaw = YawOf(ahead);
        const float pitch = glm::clamp(glm::degrees(std::asin(glm::clamp(-ahead.y, -1.0f, 1.0f))),
                                       _pitchRange.x - _tilt, _pitchRange.y - _tilt);
        const Quat boom = Yaw(yaw) * AngleAxis(pitch, Axis::Right);

        // 2. Where the eye would be, from the pivot, and how much of the way to it the level leaves.
        const Vec3 pivot = Pivot(target, cut, seconds);
        const Vec3 wanted = pivot + _lag + boom * _offset;
        const float length = glm::distance(pivot, wanted);
        const Vec3 direction = length > 0 ? (wanted - pivot) / length : -Axis::Forward;
        const Vec3 eye = pivot + direction * Reach(pivot, direction, length, cut, seconds);

        // 3. The look: the boom's, tilted, and pitched to keep the target's aim in its place, all within bounds.
        const float look = glm::clamp(pitch + _tilt + PitchToKeep(glm::inverse(boom) * (target - eye) + _aim),
                                      _pitchRange.x, _pitchRange.y);
        object.SetPose(eye, Yaw(yaw) * AngleAxis(look, Axis::Right));
    }
    if (lookAt)
        object.SetRotation(LookRotation(lookAt->Position() + lookOffset - object.Position()));
}

/// The target, followed up at once but down no faster than `_descent`: a runner dropping past a ledge is watched from
/// above it, rather than from its own shoulder when the ledge comes between. Never above what is over the target.
Vec3 VirtualCamera::Pivot(Vec3 target, bool cut, float seconds)
{
    _height = cut || _descent <= 0 ? target.y : std::max(target.y, _height - _descent * seconds);
    const float above = _height - target.y;
    if (above > 0)
        if (const std::optional<Hit> over =
                _physics->Collision().Sweep({target, _radius}, Axis::Up, above, Layers::CameraStop))
            _height = target.y + over->distance;
    return {target.x, _height, target.z};
}

float VirtualCamera::PitchToKeep(Vec3 toAim) const
{
    if (glm::length(toAim) < _radius)
        return 0;
    const auto downTo = [](Vec3 way) { return glm::degrees(std::atan2(-way.y, way.z)); };
    return downTo(toAim) - downTo(_aim - _offset);
}

bool VirtualCamera::Trail(Vec3 target, float seconds)
{
    const std::optional<Vec3> last = std::exchange(_lastTarget, target);
    if (!last || glm::distance(*last, target) > _snapSpeed * std::max(seconds, Time::FixedStep))
    {
        _lag = Vec3(0);
        return true;
    }
    if (seconds <= 0)
        return false;

    // Exact for a target at a steady speed, so frames of uneven length cause no jitter.
    const Vec3 steadyLag = (*last - target) / seconds * _damping;
    _lag = glm::mix(steadyLag, _lag, glm::exp(-seconds / glm::max(_damping, 1e-6f)));
    return false;
}

/// Never further than the room there is, so that the eye is never inside the level. A wall that comes near the way is
/// approached quickly but smoothly, before it is in the way; once the way is clear the eye eases back out gently, so
/// that a pillar passing by does not pull the view about.
float VirtualCamera::Reach(Vec3 pivot, Vec3 direction, float length, bool cut, float seconds)
{
    const float room = Room(pivot, direction, length, _radius);
    if (cut)
        return _reach = room;
    // A wider probe that is in the level from the start, the floor under a low view say, says nothing of what nears.
    const float near = Room(pivot, direction, length, _radius + _caution);
    const float wanted = near > 0 ? std::min(room, near) : room;
    const float rate = wanted < _reach ? _approach : _recovery;
    _reach = std::min(room, glm::mix(_reach, wanted, Smoothing(rate, seconds)));
    return _reach;
}

float VirtualCamera::Room(Vec3 pivot, Vec3 direction, float length, float radius) const
{
    const std::optional<Hit> wall = _physics->Collision().Sweep({pivot, radius}, direction, length, Layers::CameraStop);
    return wall ? wall->distance : length;
}

} // namespace Engine
