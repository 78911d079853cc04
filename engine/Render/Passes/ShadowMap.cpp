/*
 * Fits a square orthographic view along the sun's axes around a point ahead of the camera.
 */
#include "engine/Render/Passes/ShadowMap.h"

#include "engine/Core/Math.h"
#include "engine/Render/Cameras/CameraView.h"
#include "engine/Render/Environment.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace Engine
{

void ShadowMap::Aim(const CameraView& view, const Lighting& lighting)
{
    const float half = lighting.shadowRange / 2;
    texelSize = lighting.shadowRange / Size;

    const Quat toSun = glm::inverse(lighting.sunRotation);
    const Vec3 focus = view.pose.position + view.pose.rotation * Axis::Forward * half * 0.7f;
    // Rounded in the sun's axes, where the texel grid lies: at a texel of 0.1, a coordinate of
    // 7.26 becomes 7.3.
    const Vec3 center = glm::round(toSun * focus / texelSize) * texelSize;
    viewProjection = glm::orthoLH_NO(-half, half, -half, half, -2 * half, 2 * half) * ToMatrix(-center, toSun, Vec3(1));
}

} // namespace Engine
