/*
 * Places a camera so that a model fills the picture, fitting either the model's bounds or a ball
 * set by hand. View finds the distance from the field of view and the picture's proportions, then
 * backs away from the target along the camera's own direction.
 */
#include "engine/Render/ModelFraming.h"

#include "engine/Core/Fields.h"
#include "engine/Core/Math.h"
#include "engine/Render/Cameras/CameraView.h"
#include "engine/Render/Meshes/Bounds.h"

namespace Engine
{

Quat ModelFraming::Rotation() const
{
    return FromEuler({pitch, yaw, 0});
}

CameraView ModelFraming::View(const Pose& model, const Bounds& bounds, glm::ivec2 size) const
{
    constexpr float FieldOfView = 22;
    const float aspect = static_cast<float>(size.x) / static_cast<float>(size.y);
    const float slope = std::tan(glm::radians(CameraView({}, {FieldOfView}, size).lens.fieldOfView) / 2);

    // Fits the upright cylinder that the model sweeps as it turns.
    const bool fitted = radius <= 0 && !bounds.IsEmpty();
    // With neither bounds nor a radius, a ball of 0.01 keeps the distance above 0.
    const Vec3 half = fitted ? bounds.HalfSize() : Vec3(std::max(radius, 0.01f));
    const float width = std::max(half.x, half.z);
    const Vec2 tilt(std::cos(glm::radians(pitch)), std::abs(std::sin(glm::radians(pitch))));
    const float height = fitted ? half.y * tilt.x + width * tilt.y : half.y;
    const float depth = glm::length(half);
    // A picture half as wide as it is high doubles the room that the width needs. Half the width
    // is added because the near side of the model stands closer than its middle.
    const float distance = std::max(height, width / aspect) * margin / slope + width / 2;

    const Quat rotation = Rotation();
    const Vec3 target = model.position + model.rotation * (fitted ? bounds.Center() : center);
    return {{target - rotation * Axis::Forward * distance, rotation},
            {FieldOfView, distance / 10, distance + 4 * depth},
            size};
}

void ModelFraming::Describe(Fields& fields)
{
    fields("yaw", yaw)("pitch", pitch)("margin", margin)("center", center)("radius", radius);
    fields.Require("margin", margin > 0, "must be positive");
}

} // namespace Engine
