/*
 * Starts and ends the rent of a skin on the player. The start goes through the ordinary apply
 * command, then flags the skin, restarts the rent timer and reports the rent; the end clears the
 * flags and has the locked skins taken off. Neither handler changes Unlocked, so a rented skin
 * that was locked stays locked throughout.
 */
#pragma once

#include "framework/Analytics/IAnalyticService.h"
#include "framework/Commands/CommandHandler.h"
#include "framework/Skins/Commands/WearingCommands.h"
#include "framework/Skins/Data/SkinsConfiguration.h"
#include "framework/Skins/Data/SkinsModel.h"
#include "framework/Skins/Logic/ISkinsRegistry.h"
#include "framework/Time/ITimerService.h"

namespace Korvane
{

class ApplyRentedSkinToPlayerHandler final : public CommandHandler<ApplyRentedSkinToPlayerCommand>
{
public:
    ApplyRentedSkinToPlayerHandler(ICommandProcessor& commandProcessor, SkinsModel& skinsModel,
                                   ITimerService& timerService, IConfigurationProvider& configurationProvider,
                                   IAnalyticService& analyticService)
        : CommandHandler(commandProcessor),
          _skinsModel(skinsModel),
          _timerService(timerService),
          _configurationProvider(configurationProvider),
          _analyticService(analyticService)
    {
    }

    /// Once, after the rent record is registered.
    void Init() { _rentSeconds = _configurationProvider.Get<SkinRentConfiguration>().rentCooldown; }

    bool Handle(const ApplyRentedSkinToPlayerCommand& command) override
    {
        // The last argument is false, which keeps the rented skin out of LastAppliedSkins. If the
        // apply fails, no flag is set, no timer starts and no event is sent.
        if (!_commandProcessor.Process(
                ApplySkinCommand{command.Skin, _skinsModel.PlayerMeshSkinApplicator.Value(), false}))
            return false;
        command.Skin->IsRent = true;

        // The pointer is used at once, so the SkinRent timer has to exist before the first rent.
        Engine::CountdownTimer& timer = *_timerService.GetTimer(TimerIds::SkinRent);
        timer.Reset(_rentSeconds);
        timer.Start();
        _analyticService.SendDesignEvent("Skin Progression", command.Skin->AnalyticsName());
        return true;
    }

private:
    SkinsModel& _skinsModel;
    ITimerService& _timerService;
    IConfigurationProvider& _configurationProvider;
    IAnalyticService& _analyticService;
    // Zero until Init has read the configuration, so a rent handled earlier would reset the timer
    // to zero seconds.
    float _rentSeconds = 0;
};

class EndPlayerSkinRentHandler final : public CommandHandler<EndPlayerSkinRentCommand>
{
public:
    EndPlayerSkinRentHandler(ICommandProcessor& commandProcessor, SkinsModel& skinsModel, ISkinsRegistry& skinsRegistry)
        : CommandHandler(commandProcessor), _skinsModel(skinsModel), _skinsRegistry(skinsRegistry)
    {
    }

    bool Handle(const EndPlayerSkinRentCommand&) override
    {
        // Not only the worn ones: a rented skin may have been swapped for another meanwhile.
        for (const auto& [slot, skins] : _skinsRegistry.TypeSkinMap())
            for (Skin* skin : skins)
                skin->IsRent = false;

        // The flags are cleared first, so that no skin counts as rented while the slots are being
        // reverted.
        if (!_commandProcessor.Process(RemoveLockedSkinsCommand{_skinsModel.PlayerMeshSkinApplicator.Value()}))
            return false;
        // The preview is optional: without one only the player is changed, and a failure on the
        // preview does not alter the result.
        if (const auto& preview = _skinsModel.PlayerPreviewMeshSkinApplicator.Value())
            _commandProcessor.Process(RemoveLockedSkinsCommand{preview});
        return true;
    }

private:
    SkinsModel& _skinsModel;
    ISkinsRegistry& _skinsRegistry;
};

} // namespace Korvane
