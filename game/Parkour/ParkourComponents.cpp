#include "game/Parkour/ParkourComponents.h"

#include "engine/Scene/ComponentRegistry.h"
#include "game/Level/LevelElement.h"

namespace Tamberlo
{

void RegisterParkourComponents(Engine::ComponentRegistry& registry)
{
    registry.Add<LevelElement>("LevelElement");
    registry.Add<DifficultyElement>("DifficultyElement");
}

} // namespace Tamberlo
