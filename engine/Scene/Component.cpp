/*
 * Passes a component's requests on to its world and the world's scheduler. Delayed and repeated
 * calls are small coroutines, started for as long as the component is alive, while its own
 * routines run only while it is active. The operations at the end are called or looked up by
 * running the component's Expose with a differently prepared Operations.
 */
#include "engine/Scene/Component.h"

#include "engine/Core/Callback.h"
#include "engine/Core/Time.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/Operations.h"
#include "engine/Scene/Routine.h"
#include "engine/Scene/Scheduler.h"
#include "engine/Scene/Spawner.h"
#include "engine/Scene/World.h"

namespace Engine
{
namespace
{

// The call is taken by value, so that it lives in the coroutine while it waits.
Routine CallLater(float delay, std::function<void()> call)
{
    co_await Seconds(delay);
    call();
}

Routine CallRepeatedly(const Time& time, float delay, float interval, std::function<void()> call)
{
    // Counted from the start, so that frames of any length add no drift.
    for (double due = time.now + delay;; due += interval)
    {
        // Waits for what is left until the due time. With calls due at 11 and 11.5, one that runs
        // at 11.1 is followed by a wait of 0.4, not 0.5.
        co_await Seconds(static_cast<float>(due - time.now));
        call();
    }
}

} // namespace

World& Component::GetWorld() const
{
    return _object->GetWorld();
}

std::string Component::Path() const
{
    return _object->Path();
}

Spawner Component::GetSpawner() const
{
    return {GetWorld(), _object->GetScope()};
}

void Component::SetEnabled(bool enabled)
{
    // Setting the same value again changes no version and refreshes nothing.
    if (std::exchange(_enabled, enabled) == enabled)
        return;
    _object->MarkTreeChanged();
    GetWorld().RefreshActivation(*this);
}

void Component::CallGuarded(const std::function<void()>& call)
{
    GetWorld().Guarded(*this, call);
}

Callback Component::Owned(std::function<void()> call) const
{
    // Captures the identity rather than the component, so that the check reads nothing of a
    // component that has been freed.
    return {[alive = GetIdentity()] { return alive.IsCurrent(); }, std::move(call)};
}

TaskId Component::StartRoutine(Routine routine)
{
    _hasTasks = true;
    // The result is 0 when the component is inactive and no task was started.
    return _active ? GetWorld()._scheduler->Start(*this, Scheduler::Span::WhileActive, std::move(routine)) : 0;
}

TaskId Component::Schedule(float delay, std::function<void()> call)
{
    _hasTasks = true;
    Scheduler& scheduler = *GetWorld()._scheduler;
    // Needs the component to be alive, not active; otherwise the call is dropped and the result is
    // 0.
    return IsAlive() ? scheduler.Start(*this, Scheduler::Span::WhileAlive, CallLater(delay, std::move(call))) : 0;
}

TaskId Component::ScheduleRepeating(float delay, float interval, std::function<void()> call)
{
    _hasTasks = true;
    Routine calls = CallRepeatedly(GetWorld().GetTime(), delay, interval, std::move(call));
    return IsAlive() ? GetWorld()._scheduler->Start(*this, Scheduler::Span::WhileAlive, std::move(calls)) : 0;
}

void Component::Cancel(TaskId task)
{
    GetWorld()._scheduler->Cancel(task);
}

Subscription Component::TokenFor(TaskId task)
{
    return {GetWorld()._scheduler, task};
}

void Operations::Call(Component& component, std::string_view name, const OperationArgument& argument)
{
    Operations operations(component, name);
    operations._argument = &argument;
    component.Expose(operations);
}

void Operations::Send(Object& object, std::string_view name, const OperationArgument& argument)
{
    const auto& components = object.Components();
    // Life is checked before each component, because an operation may destroy the object; the rest
    // then receive nothing. Each call is guarded by itself, so that an exception in one does not
    // keep the next from its turn.
    for (std::size_t i = 0; i < components.size() && object.IsAlive(); ++i)
        object.GetWorld().Guarded(object, [&] { Call(*components[i], name, argument); });
}

Operation Operations::Find(Component& component, std::string_view name)
{
    Operations operations(component, name);
    component.Expose(operations);
    return std::move(operations._found);
}

} // namespace Engine
