/*
 * Routes a request for a rewarded ad three ways, by whether an ad is ready and whether it can be
 * skipped: an apology, a choice screen or the ad itself.
 */
#include "framework/Ads/Commands/RequestRewardedHandler.h"

#include "framework/Ads/Logic/IAdsService.h"
#include "framework/Ads/UI/AdScreenArguments.h"
#include "framework/UI/IUIService.h"

namespace Korvane
{

// True means that an ad was ready, not that it was watched: with a choice on offer, the player has
// yet to decide.
bool RequestRewardedHandler::Handle(const RequestRewardedCommand& command)
{
    const bool ready = _adsService.IsRewardedAvailable();
    if (!ready)
        Compensate(command.HasBaseReward);
    else if (command.CanBeSkipped)
        OfferChoice(command);
    else
        _adsService.ShowRewarded(command.Id, command.OnSuccessAction, command.OnFailedAction);
    return ready;
}

// The screen receives both actions along with the reward's description, since Handle itself calls
// neither. The arguments live only until this method returns.
void RequestRewardedHandler::OfferChoice(const RequestRewardedCommand& command)
{
    UIRewardedAdScreenArguments arguments;
    arguments.Id = command.Id;
    arguments.OnSuccessAction = command.OnSuccessAction;
    arguments.OnFailedAction = command.OnFailedAction;
    arguments.RewardedTerm = command.RewardTerm;
    arguments.RewardIcon = command.RewardIcon;
    arguments.RewardDetail = command.RewardDetail;
    _uiService.OpenScreen(ScreenIds::RewardedAd, &arguments);
}

void RequestRewardedHandler::Compensate(bool hasBaseReward)
{
    constexpr double Interval = 60;
    // After an apology at 100, a failure at 160 is still silent and one at 161 opens the screen.
    // Silent failures do not move the time, so they do not prolong the wait.
    if (_time.realNow - _lastCompensationTime <= Interval)
        return;
    _lastCompensationTime = _time.realNow;
    const UIAdsFailedScreenArguments arguments(hasBaseReward);
    _uiService.OpenScreen(ScreenIds::AdsFailed, &arguments);
}

} // namespace Korvane
