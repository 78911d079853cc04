/*
 * Computes the pose afresh on each update from the world's clock and the pose stored on
 * activation. Nothing accumulates, so there is no drift, but movement by others is overwritten
 * until the component is activated again.
 */
#include "game/props/Levitation.h"

#include "engine/Core/Fields.h"
#include "engine/Core/Math.h"
#include "engine/Core/Time.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/World.h"

namespace Tamberlo
{
using namespace Engine;

void Levitation::Describe(Fields& fields)
{
    fields("amplitude", _amplitude)("frequency", _frequency)("tiltAngle", _tiltAngle)("tiltSpeed", _tiltSpeed);
}

void Levitation::OnActivate()
{
    _startPosition = GetObject().Position();
    _startRotation = GetObject().Rotation();
}

void Levitation::OnUpdate(float)
{
    const double now = GetWorld().GetTime().now;
    const Vec3 bob(0, std::sin(now * _frequency), 0);
    // Sine and cosine are a quarter turn apart, so the lean circles around instead of swinging in
    // one plane: all about Z at time 0, all about X a quarter period later.
    const Vec3 tilt(std::sin(now * _tiltSpeed), 0, std::cos(now * _tiltSpeed));
    GetObject().SetPose(_startPosition + bob * _amplitude, FromEuler(tilt * _tiltAngle) * _startRotation);
}

} // namespace Tamberlo
