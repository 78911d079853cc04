#pragma once

namespace Engine
{
class ComponentRegistry;
}

namespace Tamberlo
{

/// Every component above the engine's that a template may name.
void RegisterGameComponents(Engine::ComponentRegistry& registry);

} // namespace Tamberlo
