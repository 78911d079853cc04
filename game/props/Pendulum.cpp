/*
 * Adds scaled frame time to a phase and turns its sine into a rotation.
 */
#include "game/props/Pendulum.h"

#include "engine/Core/Fields.h"
#include "engine/Core/Math.h"

namespace Tamberlo
{
using namespace Engine;

void Pendulum::Describe(Fields& fields)
{
    fields("speed", _speed)("timeCounter", _timeCounter);
    fields("maxAngleX", _maxAngleX)("maxAngleY", _maxAngleY)("maxAngleZ", _maxAngleZ);
}

void Pendulum::OnUpdate(float seconds)
{
    _timeCounter += seconds * _speed;
    const auto swing = static_cast<float>(std::sin(_timeCounter));
    // Built from the start rotation and not the current one, so rounding never adds up. At a sine
    // of 0.5, a maximum of 45 gives 22.5 degrees.
    GetObject().SetLocalRotation(_startRotation * AngleAxis(_maxAngleX * swing, Axis::Right) *
                                 AngleAxis(_maxAngleY * swing, Axis::Up) *
                                 AngleAxis(_maxAngleZ * swing, Axis::Forward));
}

} // namespace Tamberlo
