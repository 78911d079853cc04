#pragma once

#include "engine/Core/Fields.h"
#include "engine/Core/TypeId.h"
#include "engine/Scene/Handle.h"
#include "engine/Scene/Object.h"

namespace Engine
{

/// Resolves the references in one component's fields while its template is spawned.
///
/// A reference is "." for the component's own object, ".." for its parent, or a name: the nearest object so named,
/// looking below the component's object, then below each of its ancestors in the template. "A/B" is the B below A.
class Linker
{
public:
    Linker(Object& owner, Object& root) : _owner(owner), _root(root) {}

    Object& Owner() const { return _owner; }
    Object& Root() const { return _root; }
    Object& Resolve(const Field& field, std::string_view reference) const;

private:
    Object& _owner;
    Object& _root;
};

template <class T>
Handle<T> LinkTo(const Field& field, Object& object)
{
    if constexpr (std::is_same_v<T, Object>)
        return &object;
    else if (T* component = object.Get<T>())
        return component;
    else
        field.Fail("\"" + object.Name() + "\" has no " + FullNameOf(TypeOf<T>()));
}

template <class T>
void Transfer(const Field& field, Handle<T>& handle)
{
    if (!field.IsReading())
    {
        field.Target() = handle ? Json(dynamic_cast<const Entity&>(*handle).Path()) : Json();
        return;
    }
    std::string reference;
    Transfer(field, reference);
    handle = reference.empty() ? Handle<T>() : LinkTo<T>(field, field.Context().linker->Resolve(field, reference));
}

/// A list of references may also be written "Name/*": every child of that object.
template <class T>
void Transfer(const Field& field, std::vector<Handle<T>>& handles)
{
    if (!field.IsReading() || !field.Source().IsString() || !field.Source().AsString().ends_with("/*"))
        return Transfer<Handle<T>>(field, handles);
    const std::string_view pattern = field.Source().AsString();
    handles.clear();
    for (Object* child : field.Context().linker->Resolve(field, pattern.substr(0, pattern.size() - 2)).Children())
        handles.push_back(LinkTo<T>(field, *child));
}

} // namespace Engine
