/*
 * Hands the placement and both actions straight to the ads service without asking whether an ad is
 * ready; the result is true regardless, so it says nothing about the ad.
 */
#pragma once

#include "framework/Ads/Commands/AdCommands.h"
#include "framework/Ads/Logic/IAdsService.h"
#include "framework/Commands/CommandHandler.h"

namespace Korvane
{

class ShowRewardedHandler final : public CommandHandler<ShowRewardedCommand>
{
public:
    ShowRewardedHandler(ICommandProcessor& commandProcessor, IAdsService& adsService)
        : CommandHandler(commandProcessor), _adsService(adsService)
    {
    }

    bool Handle(const ShowRewardedCommand& command) override
    {
        _adsService.ShowRewarded(command.Id, command.OnSuccessAction, command.OnFailedAction);
        return true;
    }

private:
    IAdsService& _adsService;
};

} // namespace Korvane
