#include "engine/Render/Cameras/CameraDirector.h"

#include "engine/Core/Time.h"
#include "engine/Render/Cameras/Camera.h"
#include "engine/Render/Cameras/VirtualCamera.h"
#include "engine/Scene/Object.h"

namespace Engine
{
namespace
{

/// The point that the view keeps to.
std::optional<Vec3> PivotOf(const VirtualCamera& camera)
{
    if (camera.follow)
        return camera.follow->Position();
    if (camera.lookAt)
        return camera.lookAt->Position() + camera.lookOffset;
    return std::nullopt;
}

/// Whether the straight way from one view to the other passes through the point, or close by it.
bool PassesThrough(Vec3 from, Vec3 to, Vec3 point)
{
    const Vec3 way = to - from;
    const float along = glm::clamp(glm::dot(point - from, way) / std::max(glm::dot(way, way), 1e-6f), 0.0f, 1.0f);
    return glm::distance(from + way * along, point) <
           0.5f * std::min(glm::distance(from, point), glm::distance(to, point));
}

} // namespace

void CameraDirector::Direct(Camera& camera, std::span<VirtualCamera* const> candidates, const Time& time)
{
    VirtualCamera* leader = nullptr;
    for (VirtualCamera* candidate : candidates)
    {
        candidate->Track(time.delta);
        if (!leader || candidate->priority >= leader->priority)
            leader = candidate;
    }
    if (!leader)
        return;

    Object& eye = camera.GetObject();
    if (leader != _leader.Get())
    {
        // A view that has gone with its scene is cut away from, and so is one on the far side of what the new view
        // keeps to, since the blend would pass through it.
        const std::optional<Vec3> pivot = PivotOf(*leader);
        const bool across = pivot && PassesThrough(eye.Position(), leader->GetObject().Position(), *pivot);
        _progress = _leader && !across ? 0 : 1;
        _leader = leader;
        _fromPose = {eye.Position(), eye.Rotation()};
        _fromLens = camera.lens;
    }
    _progress = leader->blendTime > 0 ? std::min(_progress + time.realDelta / leader->blendTime, 1.0f) : 1;

    const float share = glm::smoothstep(0.0f, 1.0f, _progress);
    eye.SetPose(glm::mix(_fromPose.position, leader->GetObject().Position(), share),
                glm::slerp(_fromPose.rotation, leader->GetObject().Rotation(), share));
    camera.lens = {glm::mix(_fromLens.fieldOfView, leader->lens.fieldOfView, share), leader->lens.nearClip,
                   glm::mix(_fromLens.farClip, leader->lens.farClip, share),
                   glm::mix(_fromLens.uprightLift, leader->lens.uprightLift, share)};
}

} // namespace Engine
