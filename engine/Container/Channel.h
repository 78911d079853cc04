#pragma once

#include "engine/Core/Signal.h"

namespace Engine
{

/// Carries one kind of message from whoever publishes it to every subscriber, at once and in subscription order.
template <class Message>
class Channel
{
public:
    void Publish(const Message& message = {}) { _published.Emit(message); }

    template <class Listener>
    Subscription Subscribe(Listener listener) const
    {
        return _published.Subscribe(std::move(listener));
    }

private:
    Signal<Message> _published;
};

} // namespace Engine
