#pragma once

#include "engine/Assets/Asset.h"
#include "engine/Container/Scope.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/Placement.h"

namespace Engine
{

struct Template;

/// Creates objects, injected with one scope's services. Each scope has its own; a component has `GetSpawner`.
class Spawner
{
public:
    Spawner(World& world, Scope& scope) : _world(world), _scope(scope) {}

    /// Builds the hierarchy, places it, reads its fields, injects it and activates it, all before it returns.
    /// Broken content throws `ContentError` and leaves nothing behind.
    Object& Spawn(const Asset<Template>& source, const Placement& placement = {}) const;
    Object& Spawn(std::string_view path, const Placement& placement = {}) const;

    /// The same, returning the `T` on the new object.
    template <class T, class Source>
    T& Spawn(const Source& source, const Placement& placement = {}) const
    {
        return Spawn(source, placement).template Require<T>();
    }

    /// An empty, active object.
    Object& Create(std::string name, Object* parent = nullptr) const;

    /// Adds a component by code. `prepare` stands in for a template's fields.
    template <class T>
    T& Add(Object& object, const std::function<void(T&)>& prepare = {}) const
    {
        T& component = static_cast<T&>(Adopt(object, std::make_unique<T>()));
        if (prepare)
            prepare(component);
        _scope.Inject(component);
        Activate(component);
        return component;
    }

private:
    struct Unread;

    Object& NewObject(const Template& node, Object* parent) const;
    void Populate(Object& object, const Template& node, std::vector<Unread>& unread) const;
    void ReadFields(const Unread& unread, Object& root) const;
    Component& Adopt(Object& object, std::unique_ptr<Component> component) const;
    void Activate(Component& component) const;

    World& _world;
    Scope& _scope;
};

} // namespace Engine
