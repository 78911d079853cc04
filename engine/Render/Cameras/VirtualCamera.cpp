#include "engine/Render/Cameras/VirtualCamera.h"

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
    fields("offset", _offset)("tilt", _tilt)("pitchRange", _pitchRange)("damping", _damping);
    fields("snapDistance", _snapDistance)("radius", _radius)("recovery", _recovery);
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

/// The eye keeps its distance and pitch wherever it can. Only the level's shape moves it: one sweep from the target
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

        // 2. Where the eye would be, and how much of the way to it the level leaves.
        const Vec3 wanted = target + _lag + boom * _offset;
        const float length = glm::distance(target, wanted);
        const Vec3 direction = length > 0 ? (wanted - target) / length : -Axis::Forward;
        const Vec3 eye = target + direction * Reach(target, direction, length, cut, seconds);

        // 3. The look: the boom's, tilted, and pitched after a target that it trails, all within bounds.
        const float look =
            glm::clamp(pitch + _tilt + PitchToKeep(glm::inverse(boom) * (target - eye)), _pitchRange.x, _pitchRange.y);
        object.SetPose(eye, Yaw(yaw) * AngleAxis(look, Axis::Right));
    }
    if (lookAt)
        object.SetRotation(LookRotation(lookAt->Position() + lookOffset - object.Position()));
}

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
        return true;
    }
    if (seconds <= 0)
        return false;

    // Exact for a target at a steady speed, so frames of uneven length cause no jitter.
    const Vec3 steadyLag = (*last - target) / seconds * _damping;
    _lag = glm::mix(steadyLag, _lag, glm::exp(-seconds / glm::max(_damping, 1e-6f)));
    return false;
}

/// In at once to the room there is, so that the eye is never inside the level; out again gently, so that a pillar
/// passing by does not pull the view about.
float VirtualCamera::Reach(Vec3 target, Vec3 direction, float length, bool cut, float seconds)
{
    const std::optional<Hit> wall =
        _physics->Collision().Sweep({target, _radius}, direction, length, Layers::CameraStop);
    const float room = wall ? wall->distance : length;
    _reach = cut ? room : std::min(room, glm::mix(_reach, room, Smoothing(_recovery, seconds)));
    return _reach;
}

} // namespace Engine
