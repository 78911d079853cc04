#include "engine/Render/Cameras/CameraDirector.h"

#include "engine/Core/Time.h"
#include "engine/Render/Cameras/Camera.h"
#include "engine/Render/Cameras/VirtualCamera.h"

namespace Engine
{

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
        // A view that has gone with its scene is cut away from.
        _progress = _leader ? 0 : 1;
        _leader = leader;
        _fromPose = {eye.Position(), eye.Rotation()};
        _fromLens = camera.lens;
    }
    _progress = leader->blendTime > 0 ? std::min(_progress + time.realDelta / leader->blendTime, 1.0f) : 1;

    const float share = glm::smoothstep(0.0f, 1.0f, _progress);
    eye.SetPose(glm::mix(_fromPose.position, leader->GetObject().Position(), share),
                glm::slerp(_fromPose.rotation, leader->GetObject().Rotation(), share));
    camera.lens = {glm::mix(_fromLens.fieldOfView, leader->lens.fieldOfView, share), leader->lens.nearClip,
                   glm::mix(_fromLens.farClip, leader->lens.farClip, share)};
}

} // namespace Engine
