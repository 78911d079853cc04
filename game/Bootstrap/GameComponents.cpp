/*
 * Makes the component types of the outside services, the framework and the game known to one
 * registry. GameLifetimeScope::Launch calls it before the application is launched, because
 * templates refer to components by name and the scope spawns some of its singletons from
 * templates.
 */
#include "game/Bootstrap/GameComponents.h"

#include "framework/FrameworkComponents.h"
#include "framework/Player/PlayerComponents.h"
#include "framework/Shop/ShopComponents.h"
#include "framework/Skins/SkinComponents.h"
#include "game/Bots/BotComponents.h"
#include "game/Parkour/ParkourComponents.h"
#include "game/props/PropComponents.h"
#include "services/OutsideServices.h"

namespace Tamberlo
{

void RegisterGameComponents(Engine::ComponentRegistry& registry)
{
    Services::RegisterServiceComponents(registry);
    Korvane::RegisterFrameworkComponents(registry);
    Korvane::RegisterSkinComponents(registry);
    Korvane::RegisterPlayerComponents(registry);
    Korvane::RegisterShopComponents(registry);
    RegisterPropComponents(registry);
    RegisterBotComponents(registry);
    RegisterParkourComponents(registry);
}

} // namespace Tamberlo
