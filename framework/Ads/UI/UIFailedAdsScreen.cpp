/*
 * Opens with a countdown that closes the screen, and decides from the arguments whether to show
 * the reward frame and pay the gems.
 */
#include "framework/Ads/UI/UIFailedAdsScreen.h"

#include "engine/Scene/Operations.h"
#include "framework/Ads/UI/AdScreenArguments.h"
#include "framework/Currency/Logic/ICurrencyService.h"
#include "framework/UI/UICountDown.h"

namespace Korvane
{
using namespace Engine;

void UIFailedAdsScreen::Describe(Fields& fields)
{
    UIScreen::Describe(fields);
    fields("timerText", _timerText)("startTime", _startTime)("baseReward", _baseReward);
    fields("rewardTitle", _rewardTitle)("rewardFrame", _rewardFrame);
}

void UIFailedAdsScreen::Expose(Operations& operations)
{
    UIScreen::Expose(operations);
    operations("TimerEnd", &UIFailedAdsScreen::TimerEnd);
}

void UIFailedAdsScreen::Open(const IUIArguments* arguments)
{
    UIScreen::Open(nullptr);
    // Started before the arguments are examined, so that the early returns below still leave a
    // screen that closes by itself.
    _counting = TokenFor(StartRoutine(Run()));
    // Null both for missing arguments and for another type; the frame then stays as it was and no
    // gems are paid.
    const auto* failure = dynamic_cast<const UIAdsFailedScreenArguments*>(arguments);
    if (!failure)
        return;
    if (!failure->HasBaseReward)
        return HideRewardFrame();
    ShowRewardFrame();
    // Paid on opening and not in TimerEnd, so the gems do not depend on how the screen closes.
    // Each Open with a base reward pays again.
    _currencyService->AddCurrency("gems", _baseReward);
}

void UIFailedAdsScreen::SetRewardShown(bool shown)
{
    _rewardTitle->SetActive(shown);
    _rewardFrame->SetActive(shown);
}

Routine UIFailedAdsScreen::Run()
{
    co_await CountDown(_timerText, _startTime);
    TimerEnd();
}

} // namespace Korvane
