#pragma once

#include "engine/Core/Signal.h"
#include "engine/Scene/OperationArgument.h"

#include <vector>

namespace Engine
{

class Field;

/// The operations that a template binds to an event: one text or a list of them, each
/// `[Object:][Component.]Operation[(text)]`.
///
/// Without an object, the nearest component that exposes the operation is meant: on the event's own object, on its
/// ancestors, then anywhere in the template. Every object also answers to `Show`, `Hide` and `Destroy`.
class Bindings
{
public:
    // Out of line, where a binding is complete.
    Bindings();
    Bindings(Bindings&&) noexcept;
    Bindings& operator=(Bindings&&) noexcept;
    ~Bindings();

    void Read(const Field& field);
    /// Calls those whose target still exists, in order.
    void Call(const OperationArgument& argument) const;

private:
    struct Binding;

    static Binding Bind(const Field& field);

    std::vector<Binding> _bindings;
};

/// A signal that a template can bind operations to as well. Those run before the subscribed listeners.
template <class... Argument>
class Event
{
public:
    void Emit(const Argument&... argument)
    {
        _bindings.Call(OperationArgument(argument...));
        _signal.Emit(argument...);
    }

    template <class Listener>
    Subscription Subscribe(Listener listener) const
    {
        return _signal.Subscribe(std::move(listener));
    }

    friend void Transfer(const Field& field, Event& event) { event._bindings.Read(field); }

private:
    Bindings _bindings;
    Signal<Argument...> _signal;
};

} // namespace Engine
