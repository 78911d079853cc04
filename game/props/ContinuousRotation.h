/*
 * Adds a small turn to the object's local rotation on every update, scaled by the frame time so
 * that the speed does not depend on the frame rate.
 */
#pragma once

#include "engine/Core/Math.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"

namespace Tamberlo
{

/// Turns its object about its own axes. Several axes share the speed.
class ContinuousRotation final : public Engine::Component
{
public:
    void Describe(Engine::Fields& fields) override
    {
        fields("rotationSpeed", _rotationSpeed);
        fields("rotateAroundX", _rotateAroundX)("rotateAroundY", _rotateAroundY)("rotateAroundZ", _rotateAroundZ);
    }

private:
    void OnUpdate(float seconds) override
    {
        // With X and Y on and a speed of 100, each gets about 70.7; with none on, the axis is zero
        // and the object stays still.
        const Engine::Vec3 axis = Engine::NormalizeOrZero({_rotateAroundX, _rotateAroundY, _rotateAroundZ});
        const Engine::Quat turn = Engine::FromEuler(axis * _rotationSpeed * seconds);
        // Multiplying on the right turns about the object's own axes, and normalizing keeps
        // rounding errors from building up over many frames.
        GetObject().SetLocalRotation(glm::normalize(GetObject().LocalRotation() * turn));
    }

    float _rotationSpeed = 100; ///< Degrees a second.
    bool _rotateAroundX = false;
    bool _rotateAroundY = true;
    bool _rotateAroundZ = false;
};

} // namespace Tamberlo
