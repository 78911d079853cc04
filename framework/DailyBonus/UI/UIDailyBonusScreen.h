/*
 * Fills the seven day tiles when it opens and sends the claim when it closes. Open notes the
 * waiting bonus in _waiting, the claim button may first show a celebration of it, and Close takes
 * it out and sends the command, so one opening claims at most once. The celebration ends by
 * calling Close too, which leaves a single path to the claim.
 */
#pragma once

#include "engine/Canvas/Graphics/LocalizedText.h"
#include "engine/Motion/Tweens.h"
#include "engine/Scene/Linker.h"
#include "engine/Scene/Operations.h"
#include "framework/Commands/ICommandProcessor.h"
#include "framework/DailyBonus/Commands/DailyBonusCommands.h"
#include "framework/DailyBonus/Logic/IDailyBonusService.h"
#include "framework/DailyBonus/UI/UIDailyBonusFrame.h"
#include "framework/UI/UIScreen.h"

namespace Korvane
{

/// Shows the week. Closing it, by whatever means, claims the bonus that was waiting when it opened.
class UIDailyBonusScreen final : public UIScreen
{
public:
    void Describe(Engine::Fields& fields) override
    {
        UIScreen::Describe(fields);
        fields("smallFrames", _smallFrames)("bigFrame", _bigFrame)("claimButtonLocalize", _claimButtonLocalize);
        fields("claimAvailableButtonTerm", _claimAvailableButtonTerm);
        fields("claimNotAvailableButtonTerm", _claimNotAvailableButtonTerm);
        fields("celebration", _celebration)("celebrationFrames", _celebrationFrames);
        fields("celebrationSeconds", _celebrationSeconds);
        // Days 1 to 6 take the small frames and day 7 the big one. Open indexes the small frames
        // without a check and relies on this count.
        fields.Require("smallFrames", _smallFrames.size() == DailyBonusWeek::Days - 1, "must be six");
    }

    void Construct(IDailyBonusService& dailyBonusService, ICommandProcessor& commandProcessor, Engine::Tweens& tweens)
    {
        _dailyBonusService = &dailyBonusService;
        _commandProcessor = &commandProcessor;
        _tweens = &tweens;
    }

    void Expose(Engine::Operations& operations) override
    {
        UIScreen::Expose(operations);
        operations("OnClaimButtonPressed", &UIDailyBonusScreen::OnClaimButtonPressed);
    }

    /// Shows what the day gives before the screen closes on it; with nothing waiting it closes at once.
    void OnClaimButtonPressed()
    {
        // The celebration object is optional; without it the claim follows at once through Close.
        if (!_waiting || !_celebration)
            return Close();
        // A further press during the celebration is ignored, so the timer is not run a second
        // time.
        if (_celebration->IsActiveSelf())
            return;
        for (std::size_t i = 0; i < _celebrationFrames.size(); ++i)
        {
            _celebrationFrames[i]->GetObject().SetActive(i < _waiting->Rewards.size());
            if (i < _waiting->Rewards.size())
                _celebrationFrames[i]->Init(*_waiting->Rewards[i]);
        }
        _celebration->SetActive(true);
        // The tween animates nothing and serves as a timer that closes the screen. It runs on real
        // time, so that slowed or paused game time does not hold it up.
        _tweens->Run(*this, {.duration = _celebrationSeconds, .realTime = true, .onComplete = [this] { Close(); }},
                     [](float) {});
    }

    void Open(const IUIArguments* arguments) override
    {
        UIScreen::Open(arguments);
        // Close leaves the celebration active. If it stayed so, the check in OnClaimButtonPressed
        // would take the first press of this opening for a repeated one.
        if (_celebration)
            _celebration->SetActive(false);
        const int currentDay = _dailyBonusService->GetCurrentBonusDay();
        _waiting =
            _dailyBonusService->IsDailyBonusAvailable() ? _dailyBonusService->GetBonusByDay(currentDay) : nullptr;
        // With day 3 waiting, days 1 and 2 show as claimed, 3 as TODAY, 4 as TOMMOROW and 5 to 7
        // as NOT_ACTIVATED. The lookup is not null for these days, since a week has at least
        // seven.
        for (int day = 1; day <= DailyBonusWeek::Days; ++day)
        {
            UIDailyBonusFrame& frame = day < DailyBonusWeek::Days ? *_smallFrames[day - 1] : *_bigFrame;
            frame.Init(*_dailyBonusService->GetBonusByDay(day), TypeOf(day - currentDay), day);
        }
        _claimButtonLocalize->SetTerm(_waiting ? _claimAvailableButtonTerm : _claimNotAvailableButtonTerm);
    }

    void Close() override
    {
        // Stopped first, so that a timer still running does not close the screen again later.
        _tweens->Stop(*this);
        // The exchange empties _waiting before the command runs, so a Close called during the
        // claim finds nothing left to claim.
        if (const DailyBonus* bonus = std::exchange(_waiting, nullptr))
            _commandProcessor->Process(ClaimDailyBonusCommand{*bonus});
        UIScreen::Close();
    }

private:
    UIDailyBonusVisualType TypeOf(int daysAhead) const
    {
        if (daysAhead > 0)
            return daysAhead == 1 ? UIDailyBonusVisualType::TOMMOROW : UIDailyBonusVisualType::NOT_ACTIVATED;
        // With nothing waiting, the current day is the one claimed last and counts as claimed.
        // After the seventh claim the current day is 0, which makes day 1 of the new week
        // TOMMOROW.
        return daysAhead == 0 && _waiting ? UIDailyBonusVisualType::TODAY : UIDailyBonusVisualType::ACTIVATED;
    }

    std::vector<Engine::Handle<UIDailyBonusFrame>> _smallFrames;
    Engine::Handle<UIDailyBonusFrame> _bigFrame;
    std::string _claimAvailableButtonTerm;
    std::string _claimNotAvailableButtonTerm;
    Engine::Handle<Engine::LocalizedText> _claimButtonLocalize;
    /// Shown over the week for a moment after Claim, with a tile for each of the day's rewards.
    Engine::Handle<Engine::Object> _celebration;
    std::vector<Engine::Handle<UIRewardFrame>> _celebrationFrames;
    float _celebrationSeconds = 1.4f;
    Engine::Tweens* _tweens = nullptr;
    IDailyBonusService* _dailyBonusService = nullptr;
    ICommandProcessor* _commandProcessor = nullptr;
    // Points into the configuration and owns nothing, so that record must stay in force while the
    // screen is open. Null when nothing was waiting or the claim has been sent.
    const DailyBonus* _waiting = nullptr;
};

} // namespace Korvane
