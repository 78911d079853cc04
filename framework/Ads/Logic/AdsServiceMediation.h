/*
 * Declares the ads service that passes requests on to an ad mediation. Availability is read from
 * the mediation's units on each call, so no ready flag is kept here that could go stale. Two
 * loaders, one for each kind of ad, see to loading and retries, while this class handles the show
 * outcomes and keeps the id and the actions of the ad in progress.
 */
#pragma once

#include "engine/Core/Time.h"
#include "engine/Device/Device.h"
#include "framework/Ads/Data/AdEvents.h"
#include "framework/Ads/Logic/AdLoader.h"
#include "framework/Ads/Logic/IAdsService.h"
#include "framework/Logging/ILoggingService.h"

namespace Korvane
{

class AdsModel;
class IConfigurationProvider;

/// Keeps one interstitial and one rewarded ad loaded, and counts and reports those that are shown.
class AdsServiceMediation final : public IAdsService
{
public:
    AdsServiceMediation(Services::IAdMediation& mediation, ILoggingService& loggingService,
                        ICoroutineService& coroutineService, IConfigurationProvider& configurationProvider,
                        AdsModel& adsModel, IAnalyticService& analyticService, AdPublishers& publishers,
                        const Engine::Time& time, const Engine::Device& device);

    void Init(bool userConsent) override;
    void ShowInter(const std::string& id, bool ignoreTimer) override;
    void ShowRewarded(const std::string& id, Action onRewardedSuccess, Action onRewardedFailed) override;
    void OnPauseChanged(bool isPaused) override { _mediation.SetApplicationPaused(isPaused); }
    void OpenPrivacy() override;
    bool IsRewardedAvailable() const override { return _mediation.Rewarded().IsReady(); }
    bool IsInterstitialAvailable() const override { return _mediation.Interstitial().IsReady(); }

private:
    void OnInitialized();
    void OnInterShown(const std::string& network);
    void OnInterShowFailed(const std::string& error);
    void OnRewardedShown(const std::string& network);
    void OnRewardedShowFailed(const std::string& error);
    /// The first outcome of an ad takes both actions away, so that a repeated event cannot pay twice.
    void SettleRewarded(bool succeeded);

    // Held by reference and not owned, so it has to outlive this object, as do the services below.
    Services::IAdMediation& _mediation;
    Logger _logger;
    IConfigurationProvider& _configurationProvider;
    AdsModel& _adsModel;
    IAnalyticService& _analyticService;
    AdPublishers& _publishers;
    const Engine::Time& _time;
    const Engine::Device& _device;

    // The loaders subscribe to load events in their constructors, thus before Init; the first load
    // is asked for in OnInitialized.
    AdLoader _interLoader;
    AdLoader _rewardedLoader;
    // The id from the latest ShowInter that found an ad ready, kept for the reports that follow
    // the show.
    std::string _interID;
    std::string _rewardedID;
    Action _onRewardedSuccess;
    Action _onRewardedFail;
    // Taken from the realNow clock in Init and compared with the same clock in OnInitialized.
    double _initializationStartTime = 0;
    // Declared last and so destroyed first, while the members that its handlers use still exist.
    Engine::Subscriptions _events;
};

} // namespace Korvane
