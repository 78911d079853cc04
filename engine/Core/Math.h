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

/// The rotation that rolls about z, then pitches about x, then yaws about y. A yaw of +90 turns +z onto +x, and a
/// positive pitch looks down.
Quat FromEuler(Vec3 degrees);
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
Quat Yaw(float degrees);

/// The heading of a direction: 0 along +z and 90 along +x.
float YawOf(Vec3 direction);

/// The rotation that turns +z onto `forward`; no rotation when `forward` has no length.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::Up);

/// The unit vector along `vector`, or zero when it is 1e-5 long or less.
Vec3 NormalizeOrZero(Vec3 vector);
Vec3 ProjectOnPlane(Vec3 vector, Vec3 normal);

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

/// The shortest turn from one angle to another, in [-180, 180].
float DeltaAngle(float from, float to);

/// The share of the remaining way that smoothing at `rate` per second covers in `seconds`, whatever the frame rate.
float Smoothing(float rate, float seconds);

Mat4 ToMatrix(Vec3 position, Quat rotation, Vec3 scale);

} // namespace Engine
