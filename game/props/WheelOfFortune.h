#pragma once

#include "engine/Core/MathTypes.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Handle.h"

namespace Tamberlo
{

/// A prop that spins up, runs down, rests, and begins again.
class WheelOfFortune final : public Engine::Component
{
public:
    void Describe(Engine::Fields& fields) override;
    void Expose(Engine::Operations& operations) override;

    void SetEffectsActive(bool active);
    /// Begins to spin up from rest.
    void StartRotationCycle();

private:
    void OnStart() override { SetEffectsActive(false); }
    void OnUpdate(float seconds) override;

    void Accelerate(float seconds);
    void Decelerate(float seconds);

    float _maxSpeed = 500; ///< Degrees a second.
    float _acceleration = 100;
    float _deceleration = 100;
    Engine::Vec3 _rotationAxis = Engine::Axis::Forward;
    float _stopTime = 2;
    /// Shown while it turns.
    std::vector<Engine::Handle<Engine::Object>> _speedEffects;

    float _currentSpeed = 0;
    bool _isAccelerating = true;
    bool _isStopped = false;
    double _restartTime = 0;
};

} // namespace Tamberlo
