#pragma once

#include <cstdint>

namespace Engine
{

/// Names a running routine or a scheduled call; 0 names none.
using TaskId = std::uint64_t;

} // namespace Engine
