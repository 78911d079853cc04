#include "engine/Render/Cameras/VirtualCamera.h"

#include "engine/Physics/Physics.h"
#include "engine/Render/Renderer.h"

namespace Engine
{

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
        Trail(target, seconds);
        object.SetPose(KeepClear(target, target + _lag + follow->Rotation() * _offset, seconds),
                       follow->Rotation() * AngleAxis(_tilt, Axis::Right));
    }
    if (lookAt)
        object.SetRotation(LookRotation(lookAt->Position() + lookOffset - object.Position()));
}

void VirtualCamera::Trail(Vec3 target, float seconds)
{
    const std::optional<Vec3> last = std::exchange(_lastTarget, target);
    if (!last || glm::distance(*last, target) > _snapDistance)
    {
        _lag = Vec3(0);
        _reach = 1;
        return;
    }
    if (seconds <= 0)
        return;

    // Exact for a target at a steady speed, so frames of uneven length cause no jitter.
    const Vec3 steadyLag = (*last - target) / seconds * _damping;
    _lag = glm::mix(steadyLag, _lag, glm::exp(-seconds / glm::max(_damping, 1e-6f)));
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
