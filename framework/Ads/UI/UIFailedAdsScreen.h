#pragma once

#include "engine/Scene/Handle.h"
#include "framework/UI/UIScreen.h"

namespace Engine
{
class Text;
}

namespace Korvane
{

class ICurrencyService;

/// Says that there is no ad to watch, perhaps with a few gems, and closes by itself.
class UIFailedAdsScreen final : public UIScreen
{
public:
    void Describe(Engine::Fields& fields) override;
    void Expose(Engine::Operations& operations) override;
    void Construct(ICurrencyService& currencyService) { _currencyService = &currencyService; }

    void Open(const IUIArguments* arguments) override;
    void ShowRewardFrame() { SetRewardShown(true); }
    void HideRewardFrame() { SetRewardShown(false); }
    void TimerEnd() { Close(); }

private:
    void SetRewardShown(bool shown);
    Engine::Routine Run();

    ICurrencyService* _currencyService = nullptr;
    Engine::Handle<Engine::Text> _timerText;
    float _startTime = 5;
    /// Gems.
    int _baseReward = 8;
    Engine::Handle<Engine::Object> _rewardTitle;
    Engine::Handle<Engine::Object> _rewardFrame;
    Engine::Subscription _counting;
};

} // namespace Korvane
