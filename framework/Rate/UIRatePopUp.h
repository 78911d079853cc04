#pragma once

#include "engine/Scene/Handle.h"
#include "framework/UI/UIScreen.h"

namespace Services
{
class IReviewService;
}

namespace Korvane
{

class IAnalyticService;
class ISavingService;
class UiStarAnimation;

/// Five stars to choose from. Four or five lead on to the store's review, and end the asking for good.
class UIRatePopUp final : public UIScreen
{
public:
    void Describe(Engine::Fields& fields) override;
    void Expose(Engine::Operations& operations) override;
    void Construct(IAnalyticService& analyticService, ISavingService& savingService,
                   Services::IReviewService& reviewService);

    void Open(const IUIArguments* arguments) override;
    void OnGameRate(int rateValue);

private:
    void OnStarPressed(std::string_view count) { OnGameRate(std::stoi(std::string(count))); }
    Engine::Routine SpawnStars();
    void RequestReview();

    IAnalyticService* _analyticService = nullptr;
    ISavingService* _savingService = nullptr;
    Services::IReviewService* _reviewService = nullptr;
    std::vector<Engine::Handle<UiStarAnimation>> _stars;
    Engine::Subscription _spawning;
    Engine::Subscription _reviewRequest;
    Engine::Subscription _review;
};

} // namespace Korvane
