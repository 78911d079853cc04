#pragma once

#include "engine/Core/MathTypes.h"

#include <string_view>
#include <variant>

namespace Engine
{

/// What an operation that is called by name takes: nothing, or one of these.
using OperationArgument = std::variant<std::monostate, bool, float, Vec2, std::string_view>;

} // namespace Engine
