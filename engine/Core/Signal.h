#pragma once

#include "engine/Core/Subscription.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <vector>

namespace Engine
{

namespace Detail
{

/// The part of a signal that does not depend on its arguments, which arrive as a pointer to a tuple of them.
class ListenerList final : public Subscription::Source
{
public:
    std::uint64_t Add(std::function<void(const void*)> call);
    void Call(const void* arguments);
    void Cancel(std::uint64_t id) override;
    void Clear();

private:
    struct Listener
    {
        std::uint64_t id;
        bool alive;
        std::function<void(const void*)> call;
    };

    void Sweep();

    std::vector<std::unique_ptr<Listener>> _listeners;
    std::uint64_t _lastId = 0;
    int _depth = 0;
};

} // namespace Detail

/// An ordered list of listeners. `Emit` calls those that were subscribed when it began and still are; a listener may
/// subscribe, unsubscribe, emit again or destroy the signal. One that throws keeps none of the others from their call:
/// the first exception reaches the emitter once they have all been called.
template <class... Args>
class Signal
{
public:
    Signal() = default;
    Signal(Signal&&) noexcept = default;
    Signal& operator=(Signal&&) noexcept = default;

    /// The listener takes the signal's arguments, or none when it does not care for them.
    template <class Listener>
    Subscription Subscribe(Listener listener) const
    {
        if (!_listeners)
            _listeners = std::make_shared<Detail::ListenerList>();
        auto call = [listener = std::move(listener)]([[maybe_unused]] const void* arguments) mutable
        {
            if constexpr (std::is_invocable_v<Listener&, const Args&...>)
                std::apply(listener, *static_cast<const Arguments*>(arguments));
            else
                listener();
        };
        return {_listeners, _listeners->Add(std::move(call))};
    }

    void Emit(const Args&... args)
    {
        const Arguments arguments(args...);
        if (const auto listeners = _listeners)
            listeners->Call(&arguments);
    }

    void Clear()
    {
        if (_listeners)
            _listeners->Clear();
    }

private:
    using Arguments = std::tuple<const Args&...>;

    // Shared only so that subscriptions can see it die, and so that it survives its own emission.
    mutable std::shared_ptr<Detail::ListenerList> _listeners;
};

} // namespace Engine
