/*
 * Answers ad requests without playing anything: a call that goes through updates the ad counters,
 * publishes its events and sets the first-ad flag in the save before it returns. Interstitials
 * must first pass the disabled check and the cooldown; rewarded requests pass no check.
 */
#include "framework/Ads/Logic/AdsServiceEditor.h"

#include "framework/Ads/Data/AdsConfiguration.h"
#include "framework/Ads/Data/AdsModel.h"

namespace Korvane
{
using namespace Engine;

AdsServiceEditor::AdsServiceEditor(ILoggingService& loggingService, IConfigurationProvider& configurationProvider,
                                   AdsModel& adsModel, ISavingService& savingService, AdPublishers& publishers,
                                   const Time& time, const Device& device)
    : _logger(loggingService, "ADS SERVICE EDITOR"),
      _providerLogger(loggingService, "MEDIATION ADS PROVIDER"),
      _configurationProvider(configurationProvider),
      _adsModel(adsModel),
      _savingService(savingService),
      _publishers(publishers),
      _time(time),
      _device(device)
{
}

void AdsServiceEditor::ShowInter(const std::string&, bool ignoreTimer)
{
    // Published before both checks, so listeners hear of skipped requests too.
    _publishers.Publish<InterRequestedEvent>();
    if (_adsModel.IsInterDisabled.Value())
        return _logger.Log("Show inter skipped. Inter disabled");
    const double elapsed = _time.now - _lastInterShow;
    // Only a smaller elapsed time is refused: with a cooldown of 30 and the last ad at 100, a call
    // at 120 is skipped and one at 130 goes through.
    if (!ignoreTimer && elapsed < _configurationProvider.Get<AdsConfiguration>().interCooldown)
        return _logger.Log("Show inter skipped. Time from last show < cooldown\nTime elapsed: {0}", elapsed);

    // Moved only by an ad that counts as shown, so skipped requests do not lengthen the wait.
    _lastInterShow = _time.now;
    _adsModel.CountInter();
    _publishers.Publish<InterShowedEvent>();
    _savingService.SetBool(AdsModel::FirstAdKey, true);
}

void AdsServiceEditor::ShowRewarded(const std::string& id, Action onRewardedSuccess, Action onRewardedFailed)
{
    // For an empty std::function target_type() is typeid(void), so this line works when either
    // action is empty.
    _providerLogger.Log("Showing rewarded ad\nID: {0}\nSuccess callback: {1}\nFailed callback: {2}", id,
                        onRewardedSuccess.target_type().name(), onRewardedFailed.target_type().name());
    _adsModel.CountRewarded();
    if (onRewardedSuccess)
        onRewardedSuccess();
    _publishers.Publish<RewardedShowedEvent>();
    _savingService.SetBool(AdsModel::FirstAdKey, true);
}

void AdsServiceEditor::OpenPrivacy()
{
    _device.OpenWebAddress(_configurationProvider.Get<AdsConfiguration>().policyUrl);
}

} // namespace Korvane
