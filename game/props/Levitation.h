#pragma once

#include "engine/Core/MathTypes.h"
#include "engine/Scene/Component.h"

namespace Tamberlo
{

/// Bobs and rocks its object about the pose in the world that it had when it became active.
class Levitation final : public Engine::Component
{
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnActivate() override;
    void OnUpdate(float seconds) override;

    float _amplitude = 0.5f;
    float _frequency = 1; ///< Radians a second.
    float _tiltAngle = 15;
    float _tiltSpeed = 1; ///< Radians a second.
    Engine::Vec3 _startPosition{0};
    Engine::Quat _startRotation = Engine::NoRotation;
};

} // namespace Tamberlo
