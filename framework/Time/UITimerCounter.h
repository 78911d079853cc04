/*
 * Shows a text, and optionally a second object, only while a timer found by id is running.
 * RefreshState does all the work; start and stop events, activation and fixed steps merely call
 * it, and repeated calls are cheap because TimerText skips unchanged seconds.
 */
#pragma once

#include "engine/Localization/Localization.h"
#include "framework/Time/ITimerService.h"
#include "framework/Time/TimerText.h"

namespace Korvane
{

/// Shows a named timer while it runs. Put it on an object above the text, which it hides.
class UITimerCounter final : public Engine::Component
{
public:
    void Describe(Engine::Fields& fields) override
    {
        fields("timerId", _timerId)("format", _text.format)("textMesh", _text.text);
        fields("hasVisual", _hasVisual)("visual", _visual);
    }

    void Construct(ITimerService& timerService, Engine::Localization& localization)
    {
        _timerService = &timerService;
        _localization = &localization;
    }

private:
    void OnCreate() override
    {
        // The lookup happens only here, so the timer must already exist under this id; otherwise
        // the component leaves its objects as they are.
        _timer = _timerService->GetTimer(_timerId);
        if (!_timer)
            return;
        Listen(_timer->OnTimerStart, [this] { RefreshState(); });
        Listen(_timer->OnTimerStop, [this] { RefreshState(); });
    }

    void OnActivate() override { RefreshState(); }
    void OnFixedStep(float) override { RefreshState(); }

    void RefreshState()
    {
        if (!_timer)
            return;
        // The text is updated before its object is activated, so it appears with the current time.
        if (_timer->IsRunning())
            _text.Show(*_timer, *_localization);
        _text.text->GetObject().SetActive(_timer->IsRunning());
        // The visual may stay unassigned while _hasVisual is false.
        if (_hasVisual)
            _visual->SetActive(_timer->IsRunning());
    }

    std::string _timerId;
    TimerText _text;
    bool _hasVisual = false;
    Engine::Handle<Engine::Object> _visual;
    ITimerService* _timerService = nullptr;
    Engine::Localization* _localization = nullptr;
    Engine::CountdownTimer* _timer = nullptr;
};

} // namespace Korvane
