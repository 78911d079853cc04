#pragma once

#include "engine/Scene/Operations.h"
#include "framework/Ads/Commands/AdCommands.h"
#include "framework/Commands/ICommandProcessor.h"
#include "framework/Shop/Commands/ShopCommands.h"
#include "framework/Time/ITimerService.h"
#include "framework/UI/IUIService.h"

namespace Korvane
{

/// A way to the wheel, which shows whether it is ready for as long as it is active.
class WheelEntrance : public Engine::Component
{
public:
    // NOLINTNEXTLINE(readability-identifier-naming): spelled as the rent stand's "rewardID" field, which does the same.
    static constexpr const char* rewardID = "WHEEL_OF_FORTUNE";

    void Construct(IUIService& uiService, ITimerService& timerService, ICommandProcessor& commandProcessor)
    {
        _uiService = &uiService;
        _commandProcessor = &commandProcessor;
        _spinTimer = timerService.GetTimer(TimerIds::WheelOfFortune);
    }

protected:
    IUIService* _uiService = nullptr;
    ICommandProcessor* _commandProcessor = nullptr;

private:
    virtual void ShowReady(bool ready) = 0;

    void OnActivate() override
    {
        const auto refresh = [this] { ShowReady(_spinTimer->IsFinished()); };
        ListenWhileActive(_spinTimer->OnTimerStart, refresh);
        ListenWhileActive(_spinTimer->OnTimerStop, refresh);
        refresh();
    }

    Engine::CountdownTimer* _spinTimer = nullptr;
};

/// In the shop: an ad opens the wheel's screen.
class UIWheelFrame final : public WheelEntrance
{
public:
    void Describe(Engine::Fields& fields) override { fields("spinButton", _spinButton); }
    void Expose(Engine::Operations& operations) override
    {
        operations("OnSpinButtonPressed", &UIWheelFrame::OnSpinButtonPressed);
    }

private:
    void ShowReady(bool ready) override { _spinButton->SetActive(ready); }

    void OnSpinButtonPressed()
    {
        // The ad's reward must not depend on this frame, which goes whenever the shop shows something else.
        const auto openWheel = [uiService = _uiService] { uiService->OpenScreen(ScreenIds::Roulette); };
        _commandProcessor->Process(RequestRewardedCommand{.Id = rewardID,
                                                          .HasBaseReward = true,
                                                          .CanBeSkipped = true,
                                                          .OnSuccessAction = Engine::Callback::Lasting(openWheel),
                                                          .RewardTerm = "Roulette/Roulette Title"});
    }

    Engine::Handle<Engine::Object> _spinButton;
};

/// In the hub: stepping up to it opens the shop at the wheel's frame.
class RouletteStand final : public WheelEntrance
{
public:
    void Describe(Engine::Fields& fields) override
    {
        fields("rewardTriggerVisual", _rewardTriggerVisual)("timerVisual", _timerVisual);
    }
    void Expose(Engine::Operations& operations) override
    {
        operations("OnWheelTriggerEntered", &RouletteStand::OnWheelTriggerEntered);
    }

private:
    void ShowReady(bool ready) override
    {
        _rewardTriggerVisual->SetActive(ready);
        _timerVisual->SetActive(!ready);
    }

    void OnWheelTriggerEntered() { _commandProcessor->Process(OpenShopAdditionalObjectCommand{rewardID}); }

    Engine::Handle<Engine::Object> _rewardTriggerVisual;
    Engine::Handle<Engine::Object> _timerVisual;
};

} // namespace Korvane
