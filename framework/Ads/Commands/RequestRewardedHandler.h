#pragma once

#include "engine/Core/Time.h"
#include "framework/Ads/Commands/AdCommands.h"
#include "framework/Commands/CommandHandler.h"

namespace Korvane
{

class IAdsService;
class IUIService;

/// Lets the player choose between the ad and a token, or shows the ad at once. With no ad ready it refuses, calls
/// neither action, and apologises at most once a minute.
class RequestRewardedHandler final : public CommandHandler<RequestRewardedCommand>
{
public:
    RequestRewardedHandler(ICommandProcessor& commandProcessor, IAdsService& adsService, IUIService& uiService,
                           const Engine::Time& time)
        : CommandHandler(commandProcessor), _adsService(adsService), _uiService(uiService), _time(time)
    {
    }

    bool Handle(const RequestRewardedCommand& command) override;

private:
    void OfferChoice(const RequestRewardedCommand& command);
    void Compensate(bool hasBaseReward);

    IAdsService& _adsService;
    IUIService& _uiService;
    const Engine::Time& _time;
    /// Real time.
    double _lastCompensationTime = 0;
};

} // namespace Korvane
