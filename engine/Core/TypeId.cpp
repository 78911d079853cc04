/*
 * Makes a readable name from a type id by demangling it and unwrapping its `TypeTag`.
 */
#include "engine/Core/TypeId.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Engine
{

std::string FullNameOf(TypeId type)
{
    // The demangled buffer is allocated with `malloc`, hence `free`; on failure it is null and the
    // raw name is used.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    constexpr std::string_view Tag = "Engine::TypeTag<";
    const std::string_view text = name ? name.get() : type.name();
    // `Engine::TypeTag<int>` gives `int`; the last 1 is the closing bracket.
    return std::string(text.starts_with(Tag) ? text.substr(Tag.size(), text.size() - Tag.size() - 1) : text);
}

} // namespace Engine
