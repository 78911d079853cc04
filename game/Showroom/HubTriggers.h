/*
 * Turns the player's entry into a message on the injected channel. The template parameter chooses
 * the message, and the aliases below name one trigger type for each hub event.
 */
#pragma once

#include "engine/Container/Channel.h"
#include "game/Parkour/ParkourEvents.h"
#include "game/props/PlayerTrigger.h"

namespace Tamberlo
{

/// Publishes its message the first time the player enters.
template <class Message>
class HubTrigger final : public PlayerTrigger
{
public:
    void Construct(Engine::Channel<Message>& publisher) { _startedPublisher = &publisher; }

private:
    void OnPlayerEnter(Engine::Object&) override
    {
        // The flag is not reset, so leaving and coming back publishes nothing more for the life of
        // the object.
        if (!std::exchange(_activated, true))
            _startedPublisher->Publish();
    }

    Engine::Channel<Message>* _startedPublisher = nullptr;
    bool _activated = false;
};

using ParkourStartTrigger = HubTrigger<ParkourStartedEvent>;
using ShowroomFanTrigger = HubTrigger<ShowroomFanTriggeredEvent>;
using ShowroomJumpPadTrigger = HubTrigger<ShowroomJumpPadTriggeredEvent>;
using ShowroomMainGiftTrigger = HubTrigger<ShowroomMainGiftCollectedEvent>;

} // namespace Tamberlo
