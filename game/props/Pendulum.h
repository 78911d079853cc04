#pragma once

#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"

namespace Tamberlo
{

/// Swings its object about its own axes, to either side of the rotation it starts with.
class Pendulum final : public Engine::Component
{
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnStart() override { _startRotation = GetObject().LocalRotation(); }
    void OnUpdate(float seconds) override;

    float _speed = 100; ///< Radians of phase a second.
    float _maxAngleX = 45;
    float _maxAngleY = 0;
    float _maxAngleZ = 0;
    double _timeCounter = 0; ///< The phase.
    Engine::Quat _startRotation = Engine::NoRotation;
};

} // namespace Tamberlo
