/*
 * Gives the reward that a command carries, reports it to analytics and returns whether it was
 * given.
 */
#pragma once

#include "framework/Analytics/IAnalyticService.h"
#include "framework/Commands/CommandHandler.h"
#include "framework/Rewards/Commands/GiveRewardCommand.h"

namespace Korvane
{

class GiveRewardHandler final : public CommandHandler<GiveRewardCommand>
{
public:
    GiveRewardHandler(ICommandProcessor& commandProcessor, IAnalyticService& analyticService)
        : CommandHandler(commandProcessor), _analyticService(analyticService)
    {
    }

    bool Handle(const GiveRewardCommand& command) override
    {
        const bool given = command.Reward.Give();
        // The source is a key without a value: a wheel prize is reported as its id, under which
        // stands WHEEL_OF_FORTUNE with null.
        const AnalyticParameters source{{command.Source, nullptr}};
        _analyticService.SendDesignEvent("Reward Received", AnalyticParameters{{command.Reward.Id(), source}});
        return given;
    }

private:
    IAnalyticService& _analyticService;
};

} // namespace Korvane
