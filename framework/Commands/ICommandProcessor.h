#pragma once

#include "engine/Core/Fields.h"
#include "engine/Core/TypeId.h"

#include <functional>

namespace Korvane
{

/// A command is a plain record whose `Describe` lists what the log should show when it fails. This is one of any
/// type, for a sender that holds a command without knowing which.
class ICommand
{
public:
    virtual ~ICommand() = default;

    virtual Engine::TypeId Type() const = 0;
    virtual const void* Record() const = 0;
    virtual Engine::Json FieldValues() const = 0;
};

/// A command record as an `ICommand`; `T` is the record, or a reference to one.
template <class T>
class TypedCommand final : public ICommand
{
public:
    explicit TypedCommand(T given) : record(std::forward<T>(given)) {}

    Engine::TypeId Type() const override { return Engine::TypeOf<T>(); }
    const void* Record() const override { return &record; }
    Engine::Json FieldValues() const override
    {
        if constexpr (Engine::Described<std::decay_t<T>>)
            return Engine::ToJson(record);
        else
            return Engine::Json::Object{};
    }

    T record;
};

template <class T>
class ICommandHandler
{
public:
    virtual ~ICommandHandler() = default;

    /// True when the command was carried out.
    virtual bool Handle(const T& command) = 0;
};

/// Takes each command to the one handler of its type, so that senders never know who does the work.
class ICommandProcessor
{
public:
    virtual ~ICommandProcessor() = default;

    /// Replaces any earlier handler of that type.
    template <class T>
    void RegisterHandler(ICommandHandler<T>& handler)
    {
        SetDispatcher(Engine::TypeOf<T>(), &handler,
                      [&handler](const void* record) { return handler.Handle(*static_cast<const T*>(record)); });
    }

    /// Removes the handler of that type only if it is this one: one that has taken its place stays.
    template <class T>
    void UnregisterHandler(ICommandHandler<T>& handler)
    {
        RemoveDispatcher(Engine::TypeOf<T>(), &handler);
    }

    /// False when there is no handler, when the handler refuses, and when it throws, which is logged.
    template <class T>
    bool Process(const T& command)
    {
        if constexpr (std::is_base_of_v<ICommand, T>)
            return Dispatch(command);
        else
            return Dispatch(TypedCommand<const T&>(command));
    }

    /// Whether a command of that type would reach a handler now.
    template <class T>
    bool HasHandler() const
    {
        return HasDispatcher(Engine::TypeOf<T>());
    }

protected:
    using Dispatcher = std::function<bool(const void* record)>;

private:
    /// `handler` is who the dispatcher calls, by which alone it is removed.
    virtual void SetDispatcher(Engine::TypeId type, const void* handler, Dispatcher dispatcher) = 0;
    virtual void RemoveDispatcher(Engine::TypeId type, const void* handler) = 0;
    virtual bool Dispatch(const ICommand& command) = 0;
    virtual bool HasDispatcher(Engine::TypeId type) const = 0;
};

} // namespace Korvane
