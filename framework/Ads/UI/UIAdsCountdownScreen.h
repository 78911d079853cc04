/*
 * Runs a countdown on a panel and closes the screen when it ends: Open shows the panel and starts
 * Run, which waits for CountDown and then calls TimerEnd.
 */
#pragma once

#include "engine/Scene/Linker.h"
#include "framework/UI/UICountDown.h"
#include "framework/UI/UIScreen.h"

namespace Korvane
{

/// Warns of an interstitial. It counts game time, so its template must not pause the game.
class UIAdsCountdownScreen final : public UIScreen
{
public:
    void Describe(Engine::Fields& fields) override
    {
        UIScreen::Describe(fields);
        fields("countDownText", _countDownText)("startTime", _startTime)("adsPanel", _adsPanel);
    }

    void Open(const IUIArguments* arguments) override
    {
        UIScreen::Open(arguments);
        // TimerEnd hides the panel, so a screen that is opened again has to show it first.
        _adsPanel->SetActive(true);
        _counting = TokenFor(StartRoutine(Run()));
    }

    void TimerEnd()
    {
        _adsPanel->SetActive(false);
        Close();
    }

private:
    Engine::Routine Run()
    {
        co_await CountDown(_countDownText, _startTime);
        TimerEnd();
    }

    Engine::Handle<Engine::Text> _countDownText;
    float _startTime = 0;
    Engine::Handle<Engine::Object> _adsPanel;
    Engine::Subscription _counting;
};

} // namespace Korvane
