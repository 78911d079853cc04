#pragma once

#include "engine/Core/Signal.h"

namespace Korvane
{

/// A value that tells its listeners of every write, also of one that changes nothing. Subscribing tells nothing.
template <class T>
class ReactiveVariable
{
public:
    ReactiveVariable() = default;
    explicit ReactiveVariable(T value) : _value(std::move(value)) {}

    const T& Value() const { return _value; }
    /// For changing a container in place, of which no listener hears.
    T& Contents() { return _value; }

    void Set(T value)
    {
        _value = value;
        // The listeners get a copy: one of them may write again before the others have had their turn.
        _onValueChanged.Emit(value);
    }

    /// For counters, which stop at the ends of their range.
    void Add(T amount) requires std::is_integral_v<T>
    {
        T sum;
        if (__builtin_add_overflow(_value, amount, &sum))
            sum = amount > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
        Set(sum);
    }

    /// The listener is unsubscribed when the token dies.
    template <class Listener>
    Engine::Subscription Subscribe(Listener listener) const
    {
        return _onValueChanged.Subscribe(std::move(listener));
    }

private:
    Engine::Signal<T> _onValueChanged;
    T _value{};
};

} // namespace Korvane
