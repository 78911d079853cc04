/*
 * Brings in the stars one after another, then acts on the chosen number: it is reported, and
 * either closes the pop-up or leads through a saved flag to the review flow. RatePopupHandler
 * reads that flag before it opens the screen.
 */
#include "framework/Rate/UIRatePopUp.h"

#include "engine/Scene/Linker.h"
#include "engine/Scene/Routine.h"
#include "framework/Analytics/IAnalyticService.h"
#include "framework/Rate/RatePopupHandler.h"
#include "framework/Rate/UiStarAnimation.h"
#include "framework/Saving/ISavingService.h"
#include "services/Review/IReviewService.h"

namespace Korvane
{
using namespace Engine;

void UIRatePopUp::Describe(Fields& fields)
{
    UIScreen::Describe(fields);
    fields("stars", _stars);
}

void UIRatePopUp::Expose(Operations& operations)
{
    UIScreen::Expose(operations);
    operations("OnGameRate", &UIRatePopUp::OnStarPressed);
}

void UIRatePopUp::Construct(IAnalyticService& analyticService, ISavingService& savingService,
                            Services::IReviewService& reviewService)
{
    _analyticService = &analyticService;
    _savingService = &savingService;
    _reviewService = &reviewService;
}

void UIRatePopUp::Open(const IUIArguments* arguments)
{
    UIScreen::Open(arguments);
    _spawning = TokenFor(StartRoutine(SpawnStars()));
}

// The wait follows each star, so five of them start at about 0, 0.5, 1, 1.5 and 2 seconds.
Routine UIRatePopUp::SpawnStars()
{
    for (const Handle<UiStarAnimation>& star : _stars)
    {
        star->SpawnAnimation();
        co_await Seconds(0.5f);
    }
}

void UIRatePopUp::OnGameRate(int rateValue)
{
    // A 6 is dropped unreported; a 3 is reported and closes the pop-up; a 4 is reported, saved and
    // taken on to the review.
    if (rateValue < 0 || rateValue > 5)
        return;
    _analyticService->SendDesignEvent("Rate", AnalyticParameters{{"RateValue", rateValue}});
    if (rateValue < 4)
        return Close();
    _savingService->SetBool(RatePopupHandler::IsGameRatedKey, true);
    RequestReview();
}

void UIRatePopUp::RequestReview()
{
    // After an error the pop-up stays for the player to close.
    _reviewRequest = _reviewService->RequestReviewFlow(
        [this](std::optional<Services::ReviewInfo> info)
        {
            // The launch has a token of its own: kept in _reviewRequest, it would replace the
            // token of the request whose callback is still running.
            if (info)
                _review = _reviewService->LaunchReviewFlow(*info, [this] { Close(); });
        });
}

} // namespace Korvane
