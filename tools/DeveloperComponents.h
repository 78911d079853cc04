#pragma once

namespace Engine
{
class ComponentRegistry;
}

namespace Tamberlo
{
/// The game's components, and those that only the developer's scenes use.
void RegisterDeveloperComponents(Engine::ComponentRegistry& registry);

} // namespace Tamberlo
