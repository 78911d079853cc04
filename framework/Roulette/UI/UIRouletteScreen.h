#pragma once

#include "engine/Scene/Event.h"
#include "engine/Scene/Linker.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/Operations.h"
#include "framework/Currency/UI/UICurrencyCounter.h"
#include "framework/Roulette/UI/PickerWheel.h"
#include "framework/Roulette/UI/UIWheelPrize.h"
#include "framework/Skins/Data/SkinsModel.h"
#include "framework/Time/ITimerService.h"
#include "framework/UI/UIScreen.h"

namespace Korvane
{

class UIRouletteScreen final : public UIScreen
{
public:
    void Describe(Engine::Fields& fields) override
    {
        UIScreen::Describe(fields);
        fields("OnSpinEnded", OnSpinEnded)("spinButton", _spinButton)("roulette", _roulette);
        fields.Required("prize", _prize);
        fields("cooldownVisual", _cooldownVisual)("spinningText", _spinningText);
    }

    void Expose(Engine::Operations& operations) override
    {
        UIScreen::Expose(operations);
        operations("OnSpinButtonPressed", &UIRouletteScreen::OnSpinButtonPressed);
    }

    void Construct(Engine::Channel<OnWheelSpinEndedEvent>& spinEnded, ITimerService& timerService,
                   SkinsModel& skinsModel)
    {
        _skinsModel = &skinsModel;
        _timer = timerService.GetTimer(TimerIds::WheelOfFortune);
        Listen(_timer->OnTimerStop, [this] { Refresh(); });
        Listen(spinEnded,
               [this]
               {
                   HoldCounters(false);
                   OnSpinEnded.Emit();
                   Refresh();
               });
    }

    void Open(const IUIArguments* arguments) override
    {
        UIScreen::Open(arguments);
        _roulette->ResetWheel();
        Refresh();
    }

    /// A spin that is cut short still gives its prize, and in time for the save that closing makes.
    void Close() override
    {
        _roulette->FinishSpin();
        UIScreen::Close();
    }

    Engine::Event<> OnSpinEnded;

private:
    void OnCreate() override
    {
        Listen(_prize->OnShown, [this] { HoldSkins(false); });
    }

    /// Closed or destroyed in mid-spin, the wheel lets the skin it held be shown at once.
    void OnDeactivate() override { HoldSkins(false); }

    void OnSpinButtonPressed()
    {
        _timer->Start();
        HoldCounters(true);
        HoldSkins(true);
        _roulette->Spin();
        Refresh();
    }

    /// The prize is the player's once drawn, but the screen's own balances show it only when the wheel stops on it.
    void HoldCounters(bool held)
    {
        for (UICurrencyCounter* counter : GetObject().GetAllInChildren<UICurrencyCounter>())
            counter->Hold(held);
    }

    /// A skin won waits longer than the balances: its screen would cover the wheel, so it opens once the wheel has
    /// shown the prize.
    void HoldSkins(bool held)
    {
        if (_skinsModel->ReceivedSkinsHeld.Value() != held)
            _skinsModel->ReceivedSkinsHeld.Set(held);
    }

    void Refresh()
    {
        const bool spinning = _roulette->IsSpinning();
        _spinButton->SetActive(_timer->IsFinished() && !spinning);
        _cooldownVisual->SetActive(!_timer->IsFinished() && !spinning);
        _spinningText->SetActive(spinning);
    }

    Engine::Handle<Engine::Object> _spinButton;
    Engine::Handle<PickerWheel> _roulette;
    Engine::Handle<UIWheelPrize> _prize;
    Engine::Handle<Engine::Object> _cooldownVisual;
    Engine::Handle<Engine::Object> _spinningText;
    Engine::CountdownTimer* _timer = nullptr;
    SkinsModel* _skinsModel = nullptr;
};

} // namespace Korvane
