/*
 * Turns two buttons into requests on channels: one asks for the teleport at once, the other asks
 * for a rewarded ad and requests the skip from its success callback. Both ways close the screen
 * before they publish, so subscribers run after Close. Construct has to supply the channels and
 * the command processor before a button is pressed, as the handlers dereference them.
 */
#pragma once

#include "engine/Container/Channel.h"
#include "framework/Ads/Commands/AdCommands.h"
#include "framework/Commands/ICommandProcessor.h"
#include "framework/UI/UIScreen.h"
#include "game/Parkour/ParkourEvents.h"

namespace Tamberlo
{

/// Offers to try the element again, or to skip it for an ad.
class UIFailedScreen final : public Korvane::UIScreen
{
public:
    void Construct(Engine::Channel<PlayerTeleportToCheckpointRequest>& teleport,
                   Engine::Channel<SkipCheckpointRequest>& skip, Korvane::ICommandProcessor& commandProcessor)
    {
        _teleportPublisher = &teleport;
        _skipPublisher = &skip;
        _commandProcessor = &commandProcessor;
    }

    void Expose(Engine::Operations& operations) override
    {
        operations("OnContinueButtonPressed", &UIFailedScreen::OnContinueButtonPressed);
        operations("OnSkipButtonPressed", &UIFailedScreen::OnSkipButtonPressed);
    }

    void OnContinueButtonPressed()
    {
        Close();
        _teleportPublisher->Publish();
    }

    void OnSkipButtonPressed()
    {
        // Nothing is closed or published here, so as long as no success is reported the screen is
        // left as it was and the player can still choose to continue.
        _commandProcessor->Process(
            Korvane::RequestRewardedCommand{.Id = "SKIP_PARKOUR_ELEMENT",
                                            .CanBeSkipped = true,
                                            .OnSuccessAction = Owned([this] { OnRewardedSuccess(); }),
                                            .RewardTerm = "Parkour/Skip element"});
    }

    void OnRewardedSuccess()
    {
        Close();
        _skipPublisher->Publish();
    }

private:
    Engine::Channel<PlayerTeleportToCheckpointRequest>* _teleportPublisher = nullptr;
    Engine::Channel<SkipCheckpointRequest>* _skipPublisher = nullptr;
    Korvane::ICommandProcessor* _commandProcessor = nullptr;
};

} // namespace Tamberlo
