#pragma once

#include "engine/Core/MathTypes.h"

namespace Engine
{

struct Bounds;
struct CameraView;
class Fields;

/// How a model that is shown by itself is looked at. Directions are the world's, so turning the model turns its
/// picture.
struct ModelFraming
{
    /// The camera's heading: 180 sees the face of a model that looks along +z.
    float yaw = 180;
    float pitch = 8;
    /// The picture's size over the model's.
    float margin = 1.1f;
    /// A ball to show, measured from the model's origin. With no radius the model's own meshes are fitted instead.
    Vec3 center{0};
    float radius = 0;

    Quat Rotation() const;

    /// `bounds` are in the space of `model`, so that a turning model keeps its size.
    CameraView View(const Pose& model, const Bounds& bounds, glm::ivec2 size) const;

    void Describe(Fields& fields);
};

} // namespace Engine
