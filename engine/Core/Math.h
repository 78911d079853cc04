#pragma once

#include "engine/Core/MathTypes.h"

// Rotations, headings and smoothing over the types of space; angles are degrees.
namespace Engine
{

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
