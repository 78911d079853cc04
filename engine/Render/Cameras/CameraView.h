#pragma once

#include "engine/Core/MathTypes.h"

namespace Engine
{

class Fields;

/// The optics of a camera.
struct Lens
{
    /// Vertical, in degrees, on a surface that is wider than tall.
    float fieldOfView = 60;
    float nearClip = 0.2f;
    float farClip = 400;
    /// From 0 to 1, the share of the height that an upright surface adds to the view by which the view looks up
    /// rather than down: where the camera looks down on what it follows, an upright view otherwise fills its bottom
    /// with the ground under the eye.
    float uprightLift = 0;

    void Describe(Fields& fields);
};

/// What a camera sees on a surface of some size: all that is needed to draw through it.
struct CameraView
{
    /// On an upright surface the view grows taller, so that enough is left to see at the sides.
    CameraView(const Pose& pose, const Lens& lens, glm::ivec2 size);

    Pose pose;
    /// The lens as it was fitted to the surface.
    Lens lens;
    /// In pixels.
    glm::ivec2 size;
    /// From the world to clip space.
    Mat4 viewProjection{1};
};

} // namespace Engine
