/*
 * Takes components from creation through activation, first step and per-frame phases to
 * destruction. Switching an object settles the flags of its subtree, then calls the affected
 * components; those that become active are queued for their first step and listed for their
 * phases. Destruction marks a subtree, switches it off, calls OnDestroy and moves the objects to a
 * holding list, which EndFrame empties last. Callbacks may lengthen the lists being walked, so
 * several loops go by index.
 */
#include "engine/Scene/World.h"

#include "engine/Core/Log.h"
#include "engine/Core/Time.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/Scheduler.h"

#include <fmt/format.h>

namespace Engine
{

World::World(const Time& time, const Log& log, Assets& assets, const ComponentRegistry& registry)
    : _time(time), _log(log), _assets(assets), _registry(registry), _scheduler(std::make_shared<Scheduler>(time, log))
{
}

World::~World()
{
    // Done in the body, while the members still exist, because the callbacks this sets off can
    // reach the world.
    UnloadAll();
}

Object* World::FindTagged(std::string_view tag) const
{
    for (const auto& object : _objects)
        if (object->IsActive() && object->Tag() == tag)
            return object.get();
    return nullptr;
}

void World::ForEachComponent(const std::function<void(Component&)>& visit) const
{
    for (const Object* root : _roots)
        root->ForEachComponent(visit);
}

// The flag is set before the call, so an OnStart that throws is not tried again. A component
// switched off and on before its first step is queued twice but starts once; one that is inactive
// now is dropped, and Activate queues it again.
void World::RunStarts()
{
    // A first-frame step may create more components, which join the end of the list.
    for (std::size_t i = 0; i < _unstarted.size(); ++i)
        if (Component* component = _unstarted[i].Get(); component && component->_active)
            if (!std::exchange(component->_started, true))
                Guarded(*component, [&] { component->OnStart(); });
    _unstarted.clear();
}

void World::RunFixedStep()
{
    RunPhase(Component::FixedStep, &Component::OnFixedStep, Time::FixedStep);
}

void World::RunUpdate()
{
    RunPhase(Component::Update, &Component::OnUpdate, _time.delta);
}

void World::RunLateUpdate()
{
    RunPhase(Component::LateUpdate, &Component::OnLateUpdate, _time.delta);
}

void World::RunRoutines()
{
    _scheduler->Update();
}

// With 5 components listed after the starts, a sixth that one of them activates waits for the
// phase's next run.
void World::RunPhase(Component::Phase phase, void (Component::*step)(float), float seconds)
{
    RunStarts();
    std::vector<Handle<Component>>& listed = _phases[phase];
    for (std::size_t i = 0, count = listed.size(); i < count; ++i)
        if (Component* component = listed[i].Get(); component && component->_active && component->_started)
            Guarded(*component, [&] { (component->*step)(seconds); });

    // Deactivate leaves its entries to this sweep. Until then `_listed` stays set, so a component
    // switched off and on again gets no second entry and is not stepped twice.
    std::erase_if(listed,
                  [phase](const Handle<Component>& component)
                  {
                      if (component)
                          component->_listed[phase] = component->_active && !component->_ignores[phase];
                      return !component || !component->_listed[phase];
                  });
}

void World::EndFrame()
{
    // The size is read afresh each turn, so what a callback adds to the list goes in the same
    // pass.
    for (std::size_t i = 0; i < _doomed.size(); ++i)
        if (Object* object = _doomed[i].Get())
            DestroyNow(*object);
    _doomed.clear();
    _destroyed.clear();
}

void World::UnloadScene(const Scope* sceneScope)
{
    // The first pass takes roots that are not kept and children of the scene's scope; the second
    // takes whatever still has that scope, such as a kept root.
    Unload([=](const Object& object) { return object._parent ? &object._scope == sceneScope : !object._kept; });
    Unload([=](const Object& object) { return &object._scope == sceneScope; });
}

void World::UnloadAll()
{
    Unload([](const Object& object) { return !object._parent; });
}

void World::Unload(const std::function<bool(const Object&)>& goes)
{
    _unloading = true;
    for (const auto& object : _objects)
        if (goes(*object))
            object->Destroy();
    // The flag stays up while callbacks run: NewObject refuses an OnDestroy that asks for an
    // object, and the exception ends in that component's Guarded call.
    EndFrame();
    _unloading = false;
}

Object& World::NewObject(std::string name, Object* parent, Scope& scope)
{
    if (_unloading || (parent && parent->_dying))
        throw std::logic_error(fmt::format("{} cannot be created in what is being destroyed", name));
    // Only the world may make an object, so make_unique cannot.
    Object& object = *_objects.emplace_back(std::unique_ptr<Object>(new Object(*this, scope, std::move(name))));
    object._identity = _identities.Issue();
    // Bury finds the object by this index without a search, so it must match the position in
    // `_objects`.
    object._indexInWorld = _objects.size() - 1;
    object.Attach(parent);
    return object;
}

Component& World::Adopt(Object& object, std::unique_ptr<Component> component)
{
    component->_identity = _identities.Issue();
    component->_object = &object;
    object.MarkTreeChanged();
    return *object._components.emplace_back(std::move(component));
}

void World::RefreshActivation(Object& object)
{
    // All flags are settled before any component hears of it, so each sees the hierarchy as it now is.
    const std::size_t first = _affected.size();
    PropagateActivation(object);
    for (std::size_t i = first; i < _affected.size(); ++i)
        RefreshActivation(*_affected[i]);
    // Calls may nest. If the outer one has entries 0 to 4, an inner one works from 5 on and cuts
    // the list back to 5, leaving the outer entries in place.
    _affected.resize(first);
}

void World::PropagateActivation(Object& object)
{
    const bool active = object._activeSelf && !object._dying && (!object._parent || object._parent->_active);
    // Flags below follow from this one, so if it stays the same the walk can end here.
    if (std::exchange(object._active, active) == active)
        return;
    for (const auto& component : object._components)
        _affected.push_back(component.get());
    for (Object* child : object._children)
        PropagateActivation(*child);
}

// OnCreate comes once, when the object is first active, even if the component is disabled;
// OnActivate needs both to be on.
void World::RefreshActivation(Component& component)
{
    const Object& object = *component._object;
    if (object._active && !std::exchange(component._created, true))
        Guarded(component, [&] { component.OnCreate(); });

    // Worked out after OnCreate, which may have switched the object or the component.
    const bool active = object._active && component._enabled;
    if (std::exchange(component._active, active) != active)
        active ? Activate(component) : Deactivate(component);
}

void World::Activate(Component& component)
{
    if (!component._started)
        _unstarted.emplace_back(&component);
    for (int phase = 0; phase < Component::PhaseCount; ++phase)
        if (!component._ignores[phase] && !std::exchange(component._listed[phase], true))
            _phases[phase].emplace_back(&component);
    Guarded(component, [&] { component.OnActivate(); });
}

void World::Deactivate(Component& component)
{
    component._whileActive.Clear();
    if (component._hasTasks)
        _scheduler->CancelAll(component, Scheduler::Span::WhileActive);
    Guarded(component, [&] { component.OnDeactivate(); });
}

void World::DestroyNow(Object& object)
{
    if (object._dying)
        return;
    // Marked first, so that no callback can move, revive or destroy any of them a second time.
    std::vector<Object*> dying{&object};
    // The list grows as it is walked, level by level, so parents hear OnDestroy before their
    // children.
    for (std::size_t i = 0; i < dying.size(); ++i)
    {
        dying[i]->_dying = true;
        for (Object* child : dying[i]->_children)
            if (!child->_dying)
                dying.push_back(child);
    }

    // The whole subtree is marked by now and goes inactive together, so its OnDeactivate calls
    // come before the first OnDestroy.
    RefreshActivation(object);
    for (const Object* each : dying)
        for (const auto& component : each->_components)
            if (component->_created)
                Guarded(*component, [&] { component->OnDestroy(); });

    object.Detach();
    for (Object* each : dying)
        Bury(*each);
}

void World::Bury(Object& object)
{
    for (const auto& component : object._components)
    {
        // OnDestroy ran after deactivation and may have added to either set, so both are cleared.
        component->_whileAlive.Clear();
        component->_whileActive.Clear();
        if (component->_hasTasks)
            _scheduler->CancelAll(*component, Scheduler::Span::WhileAlive);
        _identities.Revoke(component->_identity);
    }
    _identities.Revoke(object._identity);

    // Nothing is shifted: burying index 1 of 5 swaps it with index 4, records 1 in the object
    // moved there and pops the end. The last object just swaps with itself.
    const std::size_t index = object._indexInWorld;
    std::swap(_objects[index], _objects.back());
    _objects[index]->_indexInWorld = index;
    _destroyed.push_back(std::move(_objects.back()));
    _objects.pop_back();
}

void World::Report(const Entity& owner, const std::exception& error) const
{
    Report(owner.Path(), error);
}

void World::Report(std::string_view owner, const std::exception& error) const
{
    _log.Error(fmt::format("{}: {}", owner, error.what()));
}

} // namespace Engine
