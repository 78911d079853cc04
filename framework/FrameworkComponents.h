#pragma once

namespace Engine
{
class ComponentRegistry;
}

namespace Korvane
{

/// The components that belong to no larger feature, and the wallet's.
void RegisterFrameworkComponents(Engine::ComponentRegistry& registry);

} // namespace Korvane
