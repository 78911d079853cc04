/*
 * Declares an ads service that is always ready and finishes each request inside the call, so it
 * needs no event subscriptions and keeps no callbacks. The only ad state of its own is the time of
 * the last interstitial; the counters live in AdsModel and the first-ad flag goes to
 * ISavingService.
 */
#pragma once

#include "engine/Core/Time.h"
#include "engine/Device/Device.h"
#include "framework/Ads/Data/AdEvents.h"
#include "framework/Ads/Logic/IAdsService.h"
#include "framework/Logging/ILoggingService.h"

namespace Korvane
{

class AdsModel;
class IConfigurationProvider;
class ISavingService;

/// For a developer's build: every ad counts as watched at once, and nothing is shown. The game does not register it.
class AdsServiceEditor final : public IAdsService
{
public:
    AdsServiceEditor(ILoggingService& loggingService, IConfigurationProvider& configurationProvider, AdsModel& adsModel,
                     ISavingService& savingService, AdPublishers& publishers, const Engine::Time& time,
                     const Engine::Device& device);

    void Init(bool) override { _logger.Log("Inited"); }
    void ShowInter(const std::string& id, bool ignoreTimer) override;
    void ShowRewarded(const std::string& id, Action onRewardedSuccess, Action onRewardedFailed) override;
    void OnPauseChanged(bool) override {}
    void OpenPrivacy() override;
    // Unconditional, in step with ShowRewarded, which succeeds on each call.
    bool IsRewardedAvailable() const override { return true; }
    bool IsInterstitialAvailable() const override { return true; }

private:
    Logger _logger;
    Logger _providerLogger;
    IConfigurationProvider& _configurationProvider;
    AdsModel& _adsModel;
    ISavingService& _savingService;
    AdPublishers& _publishers;
    const Engine::Time& _time;
    const Engine::Device& _device;
    // Starts at 0, so the first interstitial also waits until the clock reaches the cooldown,
    // unless ignoreTimer is set.
    double _lastInterShow = 0;
};

} // namespace Korvane
