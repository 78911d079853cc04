#pragma once

namespace Engine
{
class ComponentRegistry;
}

namespace Tamberlo
{

/// The course, the player, the pickups and the screens of the run.
void RegisterParkourComponents(Engine::ComponentRegistry& registry);

} // namespace Tamberlo
