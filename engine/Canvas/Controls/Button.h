#pragma once

#include "engine/Canvas/Controls/PointerTarget.h"
#include "engine/Core/Color.h"
#include "engine/Scene/Event.h"
#include "engine/Scene/Handle.h"

namespace Engine
{

class Graphic;

/// Sinks while it is pressed and springs back, also while the game is paused.
class Button : public PointerTarget
{
public:
    void Describe(Fields& fields) override;

    /// One that is not takes the disabled colour and still stops the pointer.
    void SetInteractable(bool interactable);

    void OnPointerDown(const Pointer&) override { ++_presses; }
    void OnPointerUp(const Pointer&) override { _presses = std::max(_presses - 1, 0); }
    void OnPointerClick(const Pointer&) override;

    Event<> onClick;

protected:
    void OnCreate() override { SetInteractable(_interactable); }

private:
    void OnDeactivate() override;
    void OnUpdate(float) override;
    void ShowDepth();

    bool _interactable = true;
    /// Its own object's, unless given.
    Handle<Graphic> _background;
    std::optional<Color> _disabledColor;
    /// Canvas units that it sinks by; at 0 it does not move at all.
    float _sink = 6;

    int _presses = 0;
    /// 1 is fully sunk.
    float _depth = 0;
    float _speed = 0;
};

} // namespace Engine
