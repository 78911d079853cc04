#pragma once

#include "engine/Core/Signal.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Handle.h"

namespace Engine
{
class Object;
class Routine;
class Slider;
class Text;
struct Time;
} // namespace Engine

namespace Services
{

/// A house ad on the screen. It holds game time, counts down, and then offers its close button.
class HouseAdCard final : public Engine::Component
{
public:
    void Describe(Engine::Fields& fields) override;
    void Expose(Engine::Operations& operations) override;
    void Construct(Engine::Time& time) { _time = &time; }

    Engine::Signal<> OnClosed;

private:
    void OnActivate() override;
    void OnDeactivate() override;
    Engine::Routine CountDown();
    void Close();

    Engine::Time* _time = nullptr;
    float _seconds = 5;
    Engine::Handle<Engine::Text> _secondsLeft;
    Engine::Handle<Engine::Slider> _progress;
    Engine::Handle<Engine::Object> _closeButton;
};

} // namespace Services
