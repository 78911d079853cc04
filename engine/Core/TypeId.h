#pragma once

#include <string>
#include <typeindex>

namespace Engine
{

using TypeId = std::type_index;

template <class T>
TypeId TypeOf()
{
    return typeid(T);
}

/// The type's name with its namespace, as written in the source.
std::string FullNameOf(TypeId type);

} // namespace Engine
