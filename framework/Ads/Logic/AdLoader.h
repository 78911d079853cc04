/*
 * Ties one ad unit to a retry loop: each failed load is reported to analytics and starts a routine
 * that waits and then calls Load again. A ready ad resets the count, so the next failure begins
 * with the shortest wait.
 */
#pragma once

#include "engine/Scene/Routine.h"
#include "framework/Analytics/IAnalyticService.h"
#include "framework/Infrastructure/ICoroutineService.h"
#include "services/Ads/IAdMediation.h"

namespace Korvane
{

/// Loads one kind of ad, and tries again after 2, 4, 8 and at most 64 seconds of game time until it is there.
class AdLoader
{
public:
    AdLoader(Services::IAdUnit& unit, AnalyticAdType type, IAnalyticService& analyticService,
             ICoroutineService& coroutineService)
        : _unit(unit)
    {
        _events += unit.OnReady.Subscribe([this] { _retryAttempt = 0; });
        _events += unit.OnLoadFailed.Subscribe(
            [this, type, &analyticService, &coroutineService](const std::string& error)
            {
                analyticService.SendAdLoadFailed(type, error);
                // The first failure gives attempt 1 and a wait of 1 << 1 = 2 seconds; the cap of 6
                // holds the wait at 1 << 6 = 64.
                _retryAttempt = std::min(_retryAttempt + 1, LongestAttempt);
                _retry = coroutineService.StartCoroutine(LoadAfter(static_cast<float>(1 << _retryAttempt)));
            });
    }
    // The event handlers capture this, so a copy would not be the object that they update.
    AdLoader(const AdLoader&) = delete;

    void Load() { _unit.Load(); }

private:
    static constexpr int LongestAttempt = 6;

    Engine::Routine LoadAfter(float seconds)
    {
        co_await Engine::Seconds(seconds);
        Load();
    }

    Services::IAdUnit& _unit;
    int _retryAttempt = 0;
    Engine::Subscription _retry;
    Engine::Subscriptions _events;
};

} // namespace Korvane
