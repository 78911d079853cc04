#pragma once

#include "engine/Scene/Component.h"
#include "engine/Scene/Handle.h"
#include "engine/Scene/IdentityTable.h"

#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

class Assets;
class ComponentRegistry;
class Log;
class Object;
class Scheduler;
class Scope;
struct Time;

/// Owns every object, and takes their components through their lives. `Spawner` creates them.
class World
{
public:
    World(const Time& time, const Log& log, Assets& assets, const ComponentRegistry& registry);
    World(const World&) = delete;
    ~World();

    const Time& GetTime() const { return _time; }
    const Log& GetLog() const { return _log; }

    std::span<Object* const> Roots() const { return {_roots.data(), _roots.size()}; }
    std::size_t ObjectCount() const { return _objects.size(); }
    /// An active object with that tag.
    Object* FindTagged(std::string_view tag) const;

    /// Every `T` in the world, on inactive objects too.
    template <class T>
    std::vector<T*> FindAll() const
    {
        std::vector<T*> all;
        ForEachComponent(
            [&](Component& component)
            {
                if (T* match = dynamic_cast<T*>(&component))
                    all.push_back(match);
            });
        return all;
    }
    /// Visits the components of each root's hierarchy in order, those of inactive objects too.
    void ForEachComponent(const std::function<void(Component&)>& visit) const;

    /// True while a scene or the whole world is taken down; nothing may be spawned then.
    bool IsUnloading() const { return _unloading; }

    /// Calls on behalf of an entity or a named system: an exception is logged with its path and goes no further.
    template <class Owner, class Call>
    void Guarded(const Owner& owner, Call&& call)
    {
        try
        {
            call();
        }
        catch (const std::exception& error)
        {
            Report(owner, error);
        }
    }

    // The frame's steps, for the application. Each of the first four begins with any first-frame steps that are due.
    void RunStarts();
    void RunFixedStep();
    void RunUpdate();
    void RunLateUpdate();
    void RunRoutines();
    /// Destroys what was doomed during the frame, and frees all that was destroyed.
    void EndFrame();

    /// Destroys the objects that are not kept across scenes, and whatever `sceneScope` injected.
    void UnloadScene(const Scope* sceneScope);
    void UnloadAll();

private:
    friend class Component;
    friend class Object;
    friend class Spawner;

    /// An object at the end of `parent`'s children, which stays inactive until its activation is refreshed.
    Object& NewObject(std::string name, Object* parent, Scope& scope);
    Component& Adopt(Object& object, std::unique_ptr<Component> component);

    void RefreshActivation(Object& object);
    void PropagateActivation(Object& object);
    void RefreshActivation(Component& component);
    void Activate(Component& component);
    void Deactivate(Component& component);

    void DestroyNow(Object& object);
    void Bury(Object& object);
    void Unload(const std::function<bool(const Object&)>& goes);

    void RunPhase(Component::Phase phase, void (Component::*step)(float), float seconds);
    void Report(const Entity& owner, const std::exception& error) const;
    void Report(std::string_view owner, const std::exception& error) const;

    const Time& _time;
    const Log& _log;
    Assets& _assets;
    const ComponentRegistry& _registry;
    IdentityTable _identities;
    // Shared only so that a task's token can see it die.
    std::shared_ptr<Scheduler> _scheduler;

    std::vector<std::unique_ptr<Object>> _objects;
    std::vector<Object*> _roots;
    std::vector<Handle<Object>> _doomed;
    std::vector<std::unique_ptr<Object>> _destroyed;

    std::vector<Handle<Component>> _unstarted;
    std::vector<Handle<Component>> _phases[Component::PhaseCount];
    /// A stack: a component that hears of its activation may switch further objects.
    std::vector<Component*> _affected;
    bool _unloading = false;
};

} // namespace Engine
