#pragma once

#include "engine/Render/Cameras/CameraView.h"
#include "engine/Scene/Handle.h"

#include <span>

namespace Engine
{

class Camera;
class VirtualCamera;
struct Time;

/// Gives a camera the view of the leading virtual camera, and blends when the lead changes.
class CameraDirector
{
public:
    void Direct(Camera& camera, std::span<VirtualCamera* const> candidates, const Time& time);
    /// The virtual camera whose view the camera has, or is coming over to.
    VirtualCamera* Leader() const { return _leader.Get(); }

private:
    Handle<VirtualCamera> _leader;
    Pose _fromPose;
    Lens _fromLens;
    /// From 0 to 1.
    float _progress = 1;
};

} // namespace Engine
