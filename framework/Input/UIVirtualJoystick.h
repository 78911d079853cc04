#pragma once

#include "engine/Canvas/Controls/PointerTarget.h"
#include "engine/Scene/Event.h"
#include "engine/Scene/Handle.h"

namespace Korvane
{

/// A stick that comes to wherever its area is touched. It follows one finger, and reports in every frame of the touch.
class UIVirtualJoystick final : public Engine::PointerTarget
{
public:
    void Describe(Engine::Fields& fields) override;

    Drags GetDrags() const override { return Drags::AtOnce; }
    void OnPointerDown(const Engine::Pointer& pointer) override;
    void OnDrag(const Engine::Pointer& pointer) override;
    void OnPointerUp(const Engine::Pointer& pointer) override;

    /// No longer than 1.
    Engine::Event<Engine::Vec2> joystickOutputEvent;

private:
    void OnUpdate(float seconds) override;
    void OnDeactivate() override { Release(); }
    void Release();

    Engine::Handle<Engine::Rect> _joystickArea;
    Engine::Handle<Engine::Rect> _containerRect; ///< The base, a child of the area.
    Engine::Handle<Engine::Rect> _handleRect;
    float _joystickRange = 50; ///< Canvas units that the knob travels.
    bool _invertXOutputValue = false;
    bool _invertYOutputValue = false;

    std::optional<int> _finger;
    Engine::Vec2 _outputPosition{0};
};

} // namespace Korvane
