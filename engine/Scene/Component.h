#pragma once

#include "engine/Core/Subscription.h"
#include "engine/Scene/Entity.h"
#include "engine/Scene/TaskId.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Engine
{

class Callback;
class Fields;
class Object;
class Operations;
class Routine;
class Spawner;
class World;

/// Behaviour on an object. A component that depends on services or engine systems declares a public
/// `void Construct(Service& needed, Other* optional)`, which is called once, after its fields are read and before its
/// creation step, also when it is inactive.
///
/// An exception in any of its steps is logged with the object's path and ends only that call.
class Component : public Entity
{
public:
    /// The fields that its template sets.
    virtual void Describe(Fields&) {}
    virtual void Expose(Operations&) {}

    Object& GetObject() const { return *_object; }
    World& GetWorld() const;
    std::string Path() const override;
    /// The name it is registered under; empty for one that was added by code.
    std::string_view TypeName() const { return _typeName; }

    /// True between its activation and deactivation steps: it is enabled, on an active object.
    bool IsActive() const { return _active; }
    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);

    /// Runs the routine at once up to its first wait. It stops when the component is deactivated, and an inactive
    /// component starts none.
    TaskId StartRoutine(Routine routine);
    /// Calls after seconds of game time, active or not, unless the component is destroyed first.
    TaskId Schedule(float delay, std::function<void()> call);
    TaskId ScheduleRepeating(float delay, float interval, std::function<void()> call);
    void Cancel(TaskId task);
    /// A token that cancels the task when it dies, for a task that runs on behalf of someone else.
    Subscription TokenFor(TaskId task);

    /// A call for someone else to keep, which does nothing once this component is gone.
    Callback Owned(std::function<void()> call) const;

    /// Wraps a callback that someone else will store, so that it does nothing once this component is gone.
    template <class Callback>
    auto Guard(Callback callback)
    {
        return [alive = GetIdentity(), callback = std::move(callback)](auto&&... arguments)
        {
            if (alive.IsCurrent())
                callback(arguments...);
        };
    }

protected:
    /// Once, inside its object's first activation; every reference and dependency is there.
    virtual void OnCreate() {}
    virtual void OnActivate() {}
    /// Once, before its first update and never inside creation.
    virtual void OnStart() {}
    virtual void OnDeactivate() {}
    /// Only after a creation step.
    virtual void OnDestroy() {}

    /// Subscribes to a signal, channel, event or reactive value until the component is destroyed. An exception in the
    /// listener is logged with the object's path and ends only that call.
    template <class Source, class Listener>
    void Listen(const Source& source, Listener listener)
    {
        _whileAlive += source.Subscribe(Guarded(std::move(listener)));
    }

    /// The same until it is deactivated; call it in the activation step.
    template <class Source, class Listener>
    void ListenWhileActive(const Source& source, Listener listener)
    {
        _whileActive += source.Subscribe(Guarded(std::move(listener)));
    }

    /// Shows a reactive value now, and every later one until the component is deactivated.
    template <class Reactive, class Listener>
    void Follow(const Reactive& reactive, Listener listener)
    {
        ListenWhileActive(reactive, listener);
        if constexpr (std::is_invocable_v<Listener&>)
            listener();
        else
            listener(reactive.Value());
    }

    /// Creates objects with the scope that injected this one.
    Spawner GetSpawner() const;

private:
    friend class Spawner;
    friend class World;

    /// A listener that logs its exception with the object's path instead of passing it on.
    template <class Listener>
    auto Guarded(Listener listener)
    {
        return [this, listener = std::move(listener)](const auto&... arguments) mutable
        { CallGuarded([&] { Call(listener, arguments...); }); };
    }
    /// A listener may leave out what its signal passes.
    template <class Listener, class... Arguments>
    static void Call(Listener& listener, const Arguments&... arguments)
    {
        if constexpr (std::is_invocable_v<Listener&, const Arguments&...>)
            listener(arguments...);
        else
            listener();
    }
    void CallGuarded(const std::function<void()>& call);

    enum Phase : std::uint8_t
    {
        FixedStep,
        Update,
        LateUpdate,
        PhaseCount
    };

    // Override these; they are private because a component that does not is never called for that phase again.
    virtual void OnFixedStep(float /*seconds*/) { _ignores[FixedStep] = true; }
    virtual void OnUpdate(float /*seconds*/) { _ignores[Update] = true; }
    virtual void OnLateUpdate(float /*seconds*/) { _ignores[LateUpdate] = true; }

    Object* _object = nullptr;
    std::string_view _typeName;
    Subscriptions _whileAlive;
    Subscriptions _whileActive;
    bool _ignores[PhaseCount] = {};
    bool _listed[PhaseCount] = {};
    bool _enabled = true;
    bool _created = false;
    bool _active = false;
    bool _started = false;
    bool _hasTasks = false;
};

} // namespace Engine
