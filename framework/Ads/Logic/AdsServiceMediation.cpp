/*
 * Drives the ads through the events of the mediation's units. Init starts the mediation,
 * OnInitialized hooks up the show events and asks for the first loads, and a show request only
 * starts an ad; counting, reporting and the reward follow in the handlers. Each of those handlers
 * ends by loading the next ad. Between the request and its event, the id and the actions wait in
 * members, with room for one ad of each kind.
 */
#include "framework/Ads/Logic/AdsServiceMediation.h"

#include "framework/Ads/Data/AdsConfiguration.h"
#include "framework/Ads/Data/AdsModel.h"

namespace Korvane
{
using namespace Engine;

constexpr AnalyticAdType INTERSTITIAL = AnalyticAdType::INTERSTITIAL;
constexpr AnalyticAdType REWARDED = AnalyticAdType::REWARDED;

AdsServiceMediation::AdsServiceMediation(Services::IAdMediation& mediation, ILoggingService& loggingService,
                                         ICoroutineService& coroutineService,
                                         IConfigurationProvider& configurationProvider, AdsModel& adsModel,
                                         IAnalyticService& analyticService, AdPublishers& publishers, const Time& time,
                                         const Device& device)
    : _mediation(mediation),
      _logger(loggingService, "MEDIATION ADS PROVIDER"),
      _configurationProvider(configurationProvider),
      _adsModel(adsModel),
      _analyticService(analyticService),
      _publishers(publishers),
      _time(time),
      _device(device),
      _interLoader(mediation.Interstitial(), INTERSTITIAL, analyticService, coroutineService),
      _rewardedLoader(mediation.Rewarded(), REWARDED, analyticService, coroutineService)
{
}

void AdsServiceMediation::Init(bool userConsent)
{
    _initializationStartTime = _time.realNow;
    _logger.Log("Initialization");
    _logger.Log("Mediation version: {0}", _mediation.Version());
    // Subscribed before the mediation's Init, so that an event raised during that call is not
    // missed.
    _events += _mediation.OnInitialized.Subscribe([this] { OnInitialized(); });
    const auto& configuration = _configurationProvider.Get<AdsConfiguration>();
    _mediation.Init(configuration.isTestAds ? configuration.testAdsAppKey : configuration.appKey, userConsent);
}

// Counts on running once: a second run would add a second set of handlers, and each ad shown would
// be counted twice.
void AdsServiceMediation::OnInitialized()
{
    Services::IAdUnit& rewarded = _mediation.Rewarded();
    _events += rewarded.OnShown.Subscribe([this](const std::string& network) { OnRewardedShown(network); });
    _events += rewarded.OnShowFailed.Subscribe([this](const std::string& error) { OnRewardedShowFailed(error); });
    _rewardedLoader.Load();

    Services::IAdUnit& inter = _mediation.Interstitial();
    _events += inter.OnShown.Subscribe([this](const std::string& network) { OnInterShown(network); });
    _events += inter.OnShowFailed.Subscribe([this](const std::string& error) { OnInterShowFailed(error); });
    _interLoader.Load();

    _logger.Log("Initialized");
    // Rounded up to a whole second, then down to an even one by the integer division: 4.2 gives 5
    // and then 4, while 5.3 gives 6 and stays 6.
    const int seconds = static_cast<int>(std::ceil(_time.realNow - _initializationStartTime)) / 2 * 2;
    _analyticService.SendDesignEvent("Initialization Ads", AnalyticParameters{{"Initialization Time", seconds}});
}

// The timer flag has no name because no cooldown is applied here; the only condition is that an ad
// is ready.
void AdsServiceMediation::ShowInter(const std::string& id, bool)
{
    _publishers.Publish<InterRequestedEvent>();
    if (!IsInterstitialAvailable())
    {
        // The request ends here: it is reported and a load is asked for, but no InterFailedEvent
        // is published.
        _analyticService.SendAdShowFailed(INTERSTITIAL, id, "ShowInter() called when inter is not ready");
        return _interLoader.Load();
    }
    // Stored before Show, since the handlers read it and need it even if they run inside that
    // call.
    _interID = id;
    _analyticService.SendAdRequested(INTERSTITIAL, id);
    _mediation.Interstitial().Show();
}

void AdsServiceMediation::OnInterShown(const std::string& network)
{
    // Counted before it is reported, because an analytics service may read the counts from
    // AdsModel, as FlatAnalyticService does, and this ad has to be among them.
    _adsModel.CountInter();
    _analyticService.SendAdViewed(INTERSTITIAL, network, _interID);
    _publishers.Publish<InterShowedEvent>();
    _interLoader.Load();
}

void AdsServiceMediation::OnInterShowFailed(const std::string& error)
{
    _analyticService.SendAdShowFailed(INTERSTITIAL, _interID, error);
    _publishers.Publish<InterFailedEvent>();
    _interLoader.Load();
}

void AdsServiceMediation::ShowRewarded(const std::string& id, Action onRewardedSuccess, Action onRewardedFailed)
{
    _publishers.Publish<RewardedRequestedEvent>();
    // With rewarded ads disabled the reward is given at once. The ad is neither counted nor
    // reported as viewed, yet listeners still get RewardedShowedEvent.
    if (_adsModel.IsRewardedDisabled.Value())
    {
        _logger.Log("Skipping reward ad by disable");
        if (onRewardedSuccess)
            onRewardedSuccess();
        return _publishers.Publish<RewardedShowedEvent>();
    }
    if (!IsRewardedAvailable())
    {
        _logger.LogWarning("Rewarded ad is not ready yet.");
        _analyticService.SendAdShowFailed(REWARDED, id, "ShowRewarded() called when inter is not ready");
        // Both actions are dropped uncalled, and no RewardedFailedEvent is published.
        return _rewardedLoader.Load();
    }
    _logger.Log("Showing rewarded ad.");
    _rewardedID = id;
    _onRewardedSuccess = std::move(onRewardedSuccess);
    _onRewardedFail = std::move(onRewardedFailed);
    _analyticService.SendAdRequested(REWARDED, id);
    _mediation.Rewarded().Show();
}

void AdsServiceMediation::OnRewardedShown(const std::string& network)
{
    _adsModel.CountRewarded();
    // Reported before the reward is settled: the success action may request another ad, which
    // would overwrite _rewardedID.
    _analyticService.SendAdViewed(REWARDED, network, _rewardedID);
    SettleRewarded(true);
    _publishers.Publish<RewardedShowedEvent>();
    _rewardedLoader.Load();
}

void AdsServiceMediation::OnRewardedShowFailed(const std::string& error)
{
    _analyticService.SendAdShowFailed(REWARDED, _rewardedID, error);
    SettleRewarded(false);
    _publishers.Publish<RewardedFailedEvent>();
    _rewardedLoader.Load();
}

void AdsServiceMediation::SettleRewarded(bool succeeded)
{
    // Both members are emptied before the action runs, as it may call ShowRewarded and store new
    // actions; clearing them afterwards would wipe those.
    const Action onSuccess = std::exchange(_onRewardedSuccess, nullptr);
    const Action onFail = std::exchange(_onRewardedFail, nullptr);
    // An empty action is skipped, so a caller may pass only the one it cares about.
    if (const Action& outcome = succeeded ? onSuccess : onFail)
        outcome();
}

void AdsServiceMediation::OpenPrivacy()
{
    _device.OpenWebAddress(_configurationProvider.Get<AdsConfiguration>().policyUrl);
}

} // namespace Korvane
