/*
 * Gathers the channels for ad events into one object, from which a publisher picks by event type.
 * The events are empty, so their type is the whole message.
 */
#pragma once

#include "engine/Container/Channel.h"

namespace Korvane
{

struct InterRequestedEvent
{
};
struct InterShowedEvent
{
};
struct InterFailedEvent
{
};
struct RewardedRequestedEvent
{
};
struct RewardedShowedEvent
{
};
struct RewardedFailedEvent
{
};

/// The game-wide channels that an ads service publishes on.
class AdPublishers
{
public:
    AdPublishers(Engine::Channel<InterRequestedEvent>& interRequested, Engine::Channel<InterShowedEvent>& interShowed,
                 Engine::Channel<InterFailedEvent>& interFailed,
                 Engine::Channel<RewardedRequestedEvent>& rewardedRequested,
                 Engine::Channel<RewardedShowedEvent>& rewardedShowed,
                 Engine::Channel<RewardedFailedEvent>& rewardedFailed)
        : _channels(interRequested, interShowed, interFailed, rewardedRequested, rewardedShowed, rewardedFailed)
    {
    }

    // The channel is found at compile time, so an event that is not in the tuple does not build.
    // Being const is no obstacle, as the tuple holds references.
    template <class Event>
    void Publish() const
    {
        std::get<Engine::Channel<Event>&>(_channels).Publish();
    }

private:
    template <class... Events>
    using Channels = std::tuple<Engine::Channel<Events>&...>;

    // The channels are not owned and must outlive this object. A new event needs an entry here and
    // a constructor argument at the same position.
    Channels<InterRequestedEvent, InterShowedEvent, InterFailedEvent, RewardedRequestedEvent, RewardedShowedEvent,
             RewardedFailedEvent>
        _channels;
};

} // namespace Korvane
