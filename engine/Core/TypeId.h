#pragma once

#include <string>
#include <typeindex>

namespace Engine
{

using TypeId = std::type_index;

/// Stands for a type, which then need only be declared.
template <class T>
struct TypeTag
{
};

template <class T>
TypeId TypeOf()
{
    return typeid(TypeTag<std::remove_cvref_t<T>>);
}

/// The type's name with its namespace, as written in the source.
std::string FullNameOf(TypeId type);

} // namespace Engine
