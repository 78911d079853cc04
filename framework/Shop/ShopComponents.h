#pragma once

namespace Engine
{
class ComponentRegistry;
}

namespace Korvane
{

/// The shop's, and those of the timed offers round it.
void RegisterShopComponents(Engine::ComponentRegistry& registry);

} // namespace Korvane
