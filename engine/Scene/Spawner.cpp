/*
 * Builds objects from templates in passes. `Populate` first creates every object and component of
 * the hierarchy, then the fields of all components are read, then services are injected into all,
 * and only then is the root switched on. So the whole hierarchy exists by the time a field is
 * linked, and no component is injected before the others have their fields.
 */
#include "engine/Scene/Spawner.h"

#include "engine/Assets/Assets.h"
#include "engine/Scene/ComponentRegistry.h"
#include "engine/Scene/Linker.h"
#include "engine/Scene/Template.h"
#include "engine/Scene/World.h"

#include <fmt/format.h>

namespace Engine
{

/// A component that exists, but has yet to get its fields and its dependencies.
struct Spawner::Unread
{
    Component* component;
    const ComponentRegistry::Type* type;
    // This and `fields` point into the template being spawned, which must stay loaded until the
    // last pass is over.
    const Template* node;
    const Json* fields;
};

Object& Spawner::Spawn(const Asset<Template>& source, const Placement& placement) const
{
    if (!source)
        throw ContentError("a template that was to be created is not set");

    Object& root = NewObject(*source, placement.parent);
    // The placement's switch wins: an inactive template spawned with `active` set to true ends up
    // on.
    const bool active = placement.active.value_or(source->active);
    // Switched off meanwhile, so that nothing a dependency does can activate half an object.
    root._activeSelf = false;
    try
    {
        std::vector<Unread> unread;
        Populate(root, *source, unread);
        // Position and rotation are set separately, so a placement with a position alone keeps the
        // template's rotation.
        if (placement.position)
            root.SetPosition(*placement.position);
        if (placement.rotation)
            root.SetRotation(*placement.rotation);
        for (const Unread& each : unread)
            ReadFields(each, root);
        for (const Unread& each : unread)
            each.type->inject(*each.component, _scope);
    }
    catch (...)
    {
        // Takes the children and components made so far with it, so a failure in any pass leaves
        // no partial hierarchy.
        root.DestroyNow();
        throw;
    }
    root.SetActive(active);
    return root;
}

Object& Spawner::Spawn(std::string_view path, const Placement& placement) const
{
    return Spawn(_world._assets.Load<Template>(path), placement);
}

Object& Spawner::Create(std::string name, Object* parent) const
{
    Object& object = _world.NewObject(std::move(name), parent, _scope);
    // No fields or services are to follow, so the object can be activated at once.
    _world.RefreshActivation(object);
    return object;
}

Object& Spawner::NewObject(const Template& node, Object* parent) const
{
    Object& object = _world.NewObject(node.name, parent, _scope);
    object._tag = node.tag;
    // Children keep the template's switch; for the root, `Spawn` overrides it.
    object._activeSelf = node.active;
    object._local = {node.position, node.rotation, node.scale};
    return object;
}

void Spawner::Populate(Object& object, const Template& node, std::vector<Unread>& unread) const
{
    for (const auto& [name, fields] : node.components)
    {
        const ComponentRegistry::Type* type = _world._registry.Find(name);
        if (!type)
            throw ContentError(fmt::format("{}: {}.{}: unknown component", node.file, node.name, name));
        Component& component = Adopt(object, type->create());
        component._typeName = type->name;
        // Parents come before children, and components keep their template order; both later
        // passes follow this list.
        unread.push_back({&component, type, &node, &fields});
    }
    for (const Template& child : node.children)
        Populate(NewObject(child, &object), child, unread);
}

void Spawner::ReadFields(const Unread& unread, Object& root) const
{
    Linker linker(unread.component->GetObject(), root);
    const FieldContext context{.file = unread.node->file, .assets = &_world._assets, .linker = &linker};
    const Field object(context, *unread.fields, unread.node->name);
    const Field record = object.Member(unread.type->name, *unread.fields);
    Fields fields(record);
    // Read here for each component, ahead of the fields that its own `Describe` names.
    fields("enabled", unread.component->_enabled);
    unread.component->Describe(fields);
    fields.Finish();
}

Component& Spawner::Adopt(Object& object, std::unique_ptr<Component> component) const
{
    return _world.Adopt(object, std::move(component));
}

void Spawner::Activate(Component& component) const
{
    _world.RefreshActivation(component);
}

} // namespace Engine
