#pragma once

#include "engine/Canvas/Graphics/LocalizedText.h"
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
        fields.Require("smallFrames", _smallFrames.size() == DailyBonusWeek::Days - 1, "must be six");
    }

    void Construct(IDailyBonusService& dailyBonusService, ICommandProcessor& commandProcessor)
    {
        _dailyBonusService = &dailyBonusService;
        _commandProcessor = &commandProcessor;
    }

    void Open(const IUIArguments* arguments) override
    {
        UIScreen::Open(arguments);
        const int currentDay = _dailyBonusService->GetCurrentBonusDay();
        _waiting =
            _dailyBonusService->IsDailyBonusAvailable() ? _dailyBonusService->GetBonusByDay(currentDay) : nullptr;
        for (int day = 1; day <= DailyBonusWeek::Days; ++day)
        {
            UIDailyBonusFrame& frame = day < DailyBonusWeek::Days ? *_smallFrames[day - 1] : *_bigFrame;
            frame.Init(*_dailyBonusService->GetBonusByDay(day), TypeOf(day - currentDay), day);
        }
        _claimButtonLocalize->SetTerm(_waiting ? _claimAvailableButtonTerm : _claimNotAvailableButtonTerm);
    }

    void Close() override
    {
        if (const DailyBonus* bonus = std::exchange(_waiting, nullptr))
            _commandProcessor->Process(ClaimDailyBonusCommand{*bonus});
        UIScreen::Close();
    }

private:
    UIDailyBonusVisualType TypeOf(int daysAhead) const
    {
        if (daysAhead > 0)
            return daysAhead == 1 ? UIDailyBonusVisualType::TOMMOROW : UIDailyBonusVisualType::NOT_ACTIVATED;
        return daysAhead == 0 && _waiting ? UIDailyBonusVisualType::TODAY : UIDailyBonusVisualType::ACTIVATED;
    }

    std::vector<Engine::Handle<UIDailyBonusFrame>> _smallFrames;
    Engine::Handle<UIDailyBonusFrame> _bigFrame;
    std::string _claimAvailableButtonTerm;
    std::string _claimNotAvailableButtonTerm;
    Engine::Handle<Engine::LocalizedText> _claimButtonLocalize;
    IDailyBonusService* _dailyBonusService = nullptr;
    ICommandProcessor* _commandProcessor = nullptr;
    const DailyBonus* _waiting = nullptr;
};

} // namespace Korvane
