/*
 * Answers a request for an interstitial by checking it, then starting a routine that opens the
 * countdown, waits and shows the ad. The pending flag and the time of the last acceptance are
 * shared between the check and the routine, and keep requests from overlapping or coming too
 * often.
 */
#include "framework/Ads/Commands/RequestInterstitialHandler.h"

#include "engine/Scene/Routine.h"
#include "framework/Ads/Data/AdsConfiguration.h"
#include "framework/Ads/Data/AdsModel.h"
#include "framework/Ads/Logic/IAdsService.h"
#include "framework/UI/IUIService.h"

namespace Korvane
{
using namespace Engine;

RequestInterstitialHandler::RequestInterstitialHandler(ICommandProcessor& commandProcessor, IAdsService& adsService,
                                                       IUIService& uiService, ICoroutineService& coroutineService,
                                                       ISavingService& savingService, AdsModel& adsModel,
                                                       IConfigurationProvider& configurationProvider, const Time& time)
    : CommandHandler(commandProcessor),
      _adsService(adsService),
      _uiService(uiService),
      _coroutineService(coroutineService),
      _savingService(savingService),
      _adsModel(adsModel),
      _configurationProvider(configurationProvider),
      _time(time)
{
}

// Must come before the first request that is to succeed, as IsAllowed refuses while this pointer
// is null.
void RequestInterstitialHandler::Init()
{
    _adsConfiguration = &_configurationProvider.Get<AdsConfiguration>();
}

bool RequestInterstitialHandler::Handle(const RequestInterstitialCommand& command)
{
    if (!IsAllowed(command))
        return false;
    // The cooldown runs from acceptance, not from the ad, so the countdown counts towards it.
    _lastInterShow = _time.now;
    _showing = _coroutineService.StartCoroutine(ShowAfterCountdown(command.Id));
    // A missing key reads as false. Once it is saved, later acceptances skip the offer.
    if (!_savingService.TryGetBool(AdsModel::FirstAdKey).value_or(false))
    {
        _savingService.SetBool(AdsModel::FirstAdKey, true);
        _offering = _coroutineService.StartCoroutine(OfferStarterPack());
    }
    return true;
}

bool RequestInterstitialHandler::IsAllowed(const RequestInterstitialCommand& command) const
{
    if (!_adsConfiguration || _isPending || _adsModel.IsInterDisabled.Value())
        return false;
    // With a cooldown of 60 and the last acceptance at 100, a request at 159 is refused and one at
    // 160 passes. IgnoreTimer lifts this check alone.
    if (!command.IgnoreTimer && _time.now - _lastInterShow < _adsConfiguration->interCooldown)
        return false;
    const auto& allowed = _adsConfiguration->allowedInters;
    return std::find(allowed.begin(), allowed.end(), command.Id) != allowed.end() &&
           _adsService.IsInterstitialAvailable();
}

// The placement is taken by value because the routine outlives the call to Handle, and with it
// possibly the command.
Routine RequestInterstitialHandler::ShowAfterCountdown(std::string placement)
{
    _isPending = true;
    _uiService.OpenScreen(ScreenIds::AdsCountdown);
    co_await Seconds(_adsConfiguration->interDelay);
    // No ads may have been bought while the countdown ran.
    if (!_adsModel.IsInterDisabled.Value())
        _adsService.ShowInter(placement, false);

    // Closing the countdown asks for an interstitial, as closing any screen does, and must find this one pending.
    while (_uiService.GetScreen(ScreenIds::AdsCountdown).IsOpen())
        co_await NextFrame();
    _isPending = false;
}

Routine RequestInterstitialHandler::OfferStarterPack()
{
    // Waits for every screen to close, not just the countdown, so that the offer does not open on
    // top of another.
    while (_uiService.IsScreenOpened().Value())
        co_await NextFrame();
    _uiService.OpenScreen(ScreenIds::AdsStarterPack);
}

} // namespace Korvane
