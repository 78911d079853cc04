/*
 * Converts between Euler angles, directions, quaternions and matrices, and steps or smooths values
 * over time. Degrees become radians only at the calls into glm and the standard library.
 * Directions without usable length come out of `NormalizeOrZero` as exactly zero, which its
 * callers here can compare against.
 */
#include "engine/Core/Math.h"

#include <algorithm>
#include <cmath>

namespace Engine
{

Quat FromEuler(Vec3 degrees)
{
    // A quaternion product applies its rightmost factor first, so roll stands last.
    return Yaw(degrees.y) * AngleAxis(degrees.x, Axis::Right) * AngleAxis(degrees.z, Axis::Forward);
}

Vec3 ToEuler(Quat rotation)
{
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Rounding can carry the value slightly past 1, where `asin` gives NaN.
    const float pitch = std::asin(std::clamp(-axes[2].y, -1.0f, 1.0f));
    // Looking straight up or down, yaw and roll are the same turn; all of it is called yaw.
    if (std::abs(axes[2].y) > 0.99999f)
        return glm::degrees(Vec3{pitch, std::atan2(-axes[0].z, axes[0].x), 0});
    return glm::degrees(Vec3{pitch, std::atan2(axes[2].x, axes[2].z), std::atan2(axes[0].y, axes[1].y)});
}

Quat AngleAxis(float degrees, Vec3 axis)
{
    const Vec3 unit = NormalizeOrZero(axis);
    return unit == Vec3{0} ? NoRotation : glm::angleAxis(glm::radians(degrees), unit);
}

Quat Yaw(float degrees)
{
    return glm::angleAxis(glm::radians(degrees), Axis::Up);
}

float YawOf(Vec3 direction)
{
    return glm::degrees(std::atan2(direction.x, direction.z));
}

Quat LookRotation(Vec3 forward, Vec3 up)
{
    const Vec3 z = NormalizeOrZero(forward);
    if (z == Vec3{0})
        return NoRotation;
    Vec3 x = NormalizeOrZero(glm::cross(up, z));
    // `up` is parallel to `forward` or has no length, so another axis is used, chosen not to be
    // nearly parallel to `z` so that its projection keeps a length.
    if (x == Vec3{0})
        x = glm::normalize(ProjectOnPlane(std::abs(z.x) < 0.9f ? Axis::Right : Axis::Forward, z));
    return glm::quat_cast(glm::mat3{x, glm::cross(z, x), z});
}

Vec3 NormalizeOrZero(Vec3 vector)
{
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vec3{0};
}

Vec3 ProjectOnPlane(Vec3 vector, Vec3 normal)
{
    const Vec3 unit = NormalizeOrZero(normal);
    return vector - unit * glm::dot(vector, unit);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep)
{
    const float distance = glm::distance(from, to);
    // Lands exactly on `to` instead of overshooting. The zero test matters for a negative step,
    // which would otherwise divide by zero.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

float DeltaAngle(float from, float to)
{
    // From 350 to 10 the difference is -340, whose remainder is 20.
    return std::remainder(to - from, 360.0f);
}

float Smoothing(float rate, float seconds)
{
    // At rate 10, one step of 0.1 s covers about 0.63, and two of 0.05 s together cover the same.
    return 1 - std::exp(-rate * seconds);
}

Mat4 ToMatrix(Vec3 position, Quat rotation, Vec3 scale)
{
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Scaling the columns applies scale before rotation, along the object's own axes.
    return {Vec4{axes[0] * scale.x, 0}, Vec4{axes[1] * scale.y, 0}, Vec4{axes[2] * scale.z, 0}, Vec4{position, 1}};
}

} // namespace Engine
