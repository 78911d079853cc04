#pragma once

#include "engine/Canvas/Controls/Button.h"
#include "engine/Scene/Handle.h"

namespace Engine
{

/// A button that each click turns on or off, and that shows its mark while it is on.
class Toggle final : public Button
{
public:
    void Describe(Fields& fields) override;

    bool IsOn() const { return _on; }
    void SetOn(bool on);

    /// Raised when the value changes, by the player or by code.
    Event<bool> onValueChanged;

private:
    void OnCreate() override;

    bool _on = false;
    Handle<Object> _mark;
};

} // namespace Engine
