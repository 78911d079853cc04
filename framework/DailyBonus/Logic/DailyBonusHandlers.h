/*
 * Answers the two daily bonus commands. Showing asks the service whether a bonus is waiting and
 * opens the screen if so. Claiming sends one further command for each reward of the day and then
 * tells the service, which moves on to the next day.
 */
#pragma once

#include "framework/Commands/CommandHandler.h"
#include "framework/DailyBonus/Commands/DailyBonusCommands.h"
#include "framework/DailyBonus/Logic/IDailyBonusService.h"
#include "framework/Rewards/Commands/GiveRewardCommand.h"
#include "framework/Saving/ISavingService.h"
#include "framework/UI/IUIService.h"

namespace Korvane
{

/// Unlike the other handlers, it is reachable as soon as its scope is built.
class ShowDailyBonusHandler final : public CommandHandler<ShowDailyBonusCommand>, public Engine::IInitializable
{
public:
    ShowDailyBonusHandler(ICommandProcessor& commandProcessor, IDailyBonusService& dailyBonusService,
                          IUIService& uiService)
        : CommandHandler(commandProcessor), _dailyBonusService(dailyBonusService), _uiService(uiService)
    {
    }

    void Initialize() override { Start(); }

    bool Handle(const ShowDailyBonusCommand&) override
    {
        const bool available = _dailyBonusService.IsDailyBonusAvailable();
        if (available)
            _uiService.OpenScreen(ScreenIds::DailyBonus);
        return available;
    }

private:
    IDailyBonusService& _dailyBonusService;
    IUIService& _uiService;
};

class ClaimDailyBonusHandler final : public CommandHandler<ClaimDailyBonusCommand>
{
public:
    ClaimDailyBonusHandler(ICommandProcessor& commandProcessor, IDailyBonusService& dailyBonusService,
                           ISavingService& savingService)
        : CommandHandler(commandProcessor), _dailyBonusService(dailyBonusService), _savingService(savingService)
    {
    }

    // Does not ask whether a bonus is available, so the sender must have done so. The daily bonus
    // screen does this by sending the command only for a bonus that was waiting when it opened.
    bool Handle(const ClaimDailyBonusCommand& command) override
    {
        for (const auto& reward : command.DailyBonus.Rewards)
        {
            _commandProcessor.Process(GiveRewardCommand{*reward, "DAILY_BONUS"});
            // The key depends on the reward's id alone: an id of GOLD sets
            // DAILY_BONUS_GOLD_CLAIMED, and the same reward on another day sets the same flag
            // again.
            _savingService.SetBool("DAILY_BONUS_" + reward->Id() + "_CLAIMED", true);
        }
        // Comes last, so that an exception while the rewards are given leaves the day unclaimed.
        _dailyBonusService.OnCurrentBonusClaimed();
        return true;
    }

private:
    IDailyBonusService& _dailyBonusService;
    ISavingService& _savingService;
};

} // namespace Korvane
