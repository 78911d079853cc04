/*
 * Turns drags into yaw of a target object, and puts the target back to its default rotation at
 * each activation.
 */
#pragma once

#include "engine/Canvas/Controls/PointerTarget.h"
#include "engine/Core/Math.h"

namespace Korvane
{

/// Turns a preview when its rectangle is dragged.
class UIObjectRotator final : public Engine::PointerTarget
{
public:
    void Describe(Engine::Fields& fields) override
    {
        fields("targetTransform", _targetTransform)("sensitivity", _sensitivity)("defaultRotation", _defaultRotation);
    }

    Drags GetDrags() const override { return Drags::AtOnce; }
    void OnDrag(const Engine::Pointer& pointer) override
    {
        // Both axes add up: at 0.4, a delta of (10, 5) turns by -6 degrees, while (10, -10)
        // cancels out and turns nothing.
        const float turn = -(pointer.delta.x + pointer.delta.y) * _sensitivity;
        // The target is optional; without one a drag has no effect.
        if (_targetTransform)
            _targetTransform->SetLocalRotation(_targetTransform->LocalRotation() * Engine::Yaw(turn));
    }

private:
    void OnActivate() override
    {
        if (_targetTransform)
            _targetTransform->SetLocalRotation(_defaultRotation);
    }

    Engine::Handle<Engine::Object> _targetTransform;
    /// Degrees for each pixel.
    float _sensitivity = 0.4f;
    Engine::Quat _defaultRotation = Engine::NoRotation;
};

} // namespace Korvane
