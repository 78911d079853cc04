/*
 * Turns its object through a repeating cycle of speeding up, slowing down and resting, steered by
 * two flags that OnUpdate reads each frame. Accelerate gives way to Decelerate at top speed,
 * Decelerate sets the restart time on reaching zero, and the rest ends in StartRotationCycle. With
 * the defaults that is about 5 seconds up, 5 down and 2 still.
 */
#include "game/props/WheelOfFortune.h"

#include "engine/Core/Math.h"
#include "engine/Core/Time.h"
#include "engine/Scene/Linker.h"
#include "engine/Scene/Operations.h"
#include "engine/Scene/World.h"

namespace Tamberlo
{
using namespace Engine;

void WheelOfFortune::Describe(Fields& fields)
{
    fields("maxSpeed", _maxSpeed)("acceleration", _acceleration)("deceleration", _deceleration);
    fields("rotationAxis", _rotationAxis)("stopTime", _stopTime)("speedEffects", _speedEffects);
}

void WheelOfFortune::Expose(Operations& operations)
{
    operations("SetEffectsActive", &WheelOfFortune::SetEffectsActive);
    operations("StartRotationCycle", &WheelOfFortune::StartRotationCycle);
}

void WheelOfFortune::SetEffectsActive(bool active)
{
    for (const Handle<Object>& effect : _speedEffects)
        if (effect)
            effect->SetActive(active);
}

void WheelOfFortune::StartRotationCycle()
{
    _isAccelerating = true;
    _isStopped = false;
    _currentSpeed = 0;
}

void WheelOfFortune::OnUpdate(float seconds)
{
    if (_isStopped)
    {
        if (GetWorld().GetTime().now >= _restartTime)
            StartRotationCycle();
        // The frame that ends the rest only resets the state; turning begins with the next one.
        return;
    }
    if (_isAccelerating)
        Accelerate(seconds);
    else
        Decelerate(seconds);
    const Quat turn = AngleAxis(_currentSpeed * seconds, _rotationAxis);
    // The rotation is built on its own last value, so without normalising, rounding would slowly
    // pull it away from unit length.
    GetObject().SetLocalRotation(glm::normalize(GetObject().LocalRotation() * turn));
}

void WheelOfFortune::Accelerate(float seconds)
{
    // The first effect stands for the whole list, which spares switching them all on again every
    // frame.
    if (!_speedEffects.empty() && _speedEffects.front() && !_speedEffects.front()->IsActiveSelf())
        SetEffectsActive(true);
    _currentSpeed = std::min(_currentSpeed + _acceleration * seconds, _maxSpeed);
    _isAccelerating = _currentSpeed < _maxSpeed;
}

void WheelOfFortune::Decelerate(float seconds)
{
    _currentSpeed = std::max(_currentSpeed - _deceleration * seconds, 0.0f);
    if (_currentSpeed > 0)
        return;
    _isStopped = true;
    SetEffectsActive(false);
    _restartTime = GetWorld().GetTime().now + _stopTime;
}

} // namespace Tamberlo
