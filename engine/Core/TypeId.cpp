#include "engine/Core/TypeId.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Engine
{

std::string FullNameOf(TypeId type)
{
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

} // namespace Engine
