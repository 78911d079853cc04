#pragma once

#include "engine/Canvas/Controls/PointerTarget.h"
#include "engine/Scene/Event.h"
#include "engine/Scene/Handle.h"

namespace Engine
{

/// A value from 0 to 1, shown by a fill that stretches from the left of its parent. With a handle, which travels
/// across its own parent, the player can set it; without one it is a progress bar.
class Slider final : public PointerTarget
{
public:
    void Describe(Fields& fields) override;

    float Value() const { return _value; }
    void SetValue(float value);

    Drags GetDrags() const override { return _handle ? Drags::AtOnce : Drags::Never; }
    void OnPointerDown(const Pointer& pointer) override { OnDrag(pointer); }
    void OnDrag(const Pointer& pointer) override;

    /// Raised when the value changes, by the player or by code.
    Event<float> onValueChanged;

private:
    void OnCreate() override { Show(); }
    void Show();

    float _value = 0;
    Handle<Rect> _fill;
    Handle<Rect> _handle;
};

} // namespace Engine
