/*
 * Checks the lens's fields, and fits a pose and lens to a surface: an upright one gets a taller
 * field of view and, if asked, a raised look, before both go into the matrix.
 */
#include "engine/Render/Cameras/CameraView.h"

#include "engine/Core/Fields.h"
#include "engine/Core/Math.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace Engine
{

void Lens::Describe(Fields& fields)
{
    fields("fieldOfView", fieldOfView)("nearClip", nearClip)("farClip", farClip)("uprightLift", uprightLift);
    fields.Require("fieldOfView", fieldOfView > 0 && fieldOfView < 180, "must be between 0 and 180");
    fields.Require("nearClip", nearClip > 0 && nearClip < farClip, "must be between 0 and farClip");
}

CameraView::CameraView(const Pose& pose, const Lens& lens, glm::ivec2 size) : pose(pose), lens(lens), size(size)
{
    const float aspect = static_cast<float>(size.x) / static_cast<float>(size.y);

    // Keeping the whole width would make a fisheye of a tall phone, so the two directions share the difference.
    const float halfHeight = std::tan(glm::radians(lens.fieldOfView) / 2) / std::sqrt(std::min(aspect, 1.0f));
    // At an aspect of 0.25 the half height doubles: 60 degrees become about 98, and half of a
    // square view's width is left.
    const float angle = 2 * std::atan(halfHeight);
    this->lens.fieldOfView = glm::degrees(angle);
    // The bare `lens` is still the unfitted one. With a lift of 1, those 38 added degrees turn the
    // view up by 19, which leaves its bottom edge where it was.
    if (lens.uprightLift != 0)
        this->pose.rotation =
            pose.rotation * AngleAxis(-(this->lens.fieldOfView - lens.fieldOfView) / 2 * lens.uprightLift, Axis::Right);
    viewProjection = glm::perspectiveLH_NO(angle, aspect, lens.nearClip, lens.farClip) *
                     glm::inverse(ToMatrix(pose.position, this->pose.rotation, Vec3(1)));
}

} // namespace Engine
