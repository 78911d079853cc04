#pragma once

#include <string_view>
#include <type_traits>

namespace Engine
{

/// An enumeration is written by name. Declare beside it:
/// `constexpr auto EnumNames(Mode) { return std::to_array<EnumName<Mode>>({{Mode::Fast, "fast"}, ...}); }`
template <class Enum>
struct EnumName
{
    Enum value;
    std::string_view name;
};

template <class Enum>
    requires std::is_enum_v<Enum> std::string_view NameOf(Enum value)
    {
        for (const auto& entry : EnumNames(value))
            if (entry.value == value)
                return entry.name;
        return {};
    }

} // namespace Engine
