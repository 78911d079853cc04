#pragma once

namespace Engine
{
class ComponentRegistry;
}

namespace Korvane
{

/// The player's character, its camera and its controls.
void RegisterPlayerComponents(Engine::ComponentRegistry& registry);

} // namespace Korvane
