#pragma once

#include "tools/DevCommands.h"

#include <vector>

namespace Engine
{
class Assets;
}

namespace Tamberlo
{

/// The resource paths of the named level elements, or of all for no names. Throws `UsageError` for an unknown one.
std::vector<std::string> ElementPaths(Engine::Assets& assets, Arguments names);

} // namespace Tamberlo
