#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: x right, y up, z forward. Lengths are metres and angles are degrees.
namespace Engine
{

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float Pi = 3.14159265358979f;

namespace Axis
{
inline const Vec3 Right{1, 0, 0};
inline const Vec3 Up{0, 1, 0};
inline const Vec3 Forward{0, 0, 1};
} // namespace Axis

inline const Quat NoRotation{1, 0, 0, 0};

/// A position and a rotation.
struct Pose
{
    Vec3 position{0};
    Quat rotation = NoRotation;
};

} // namespace Engine
