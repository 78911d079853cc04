/*
 * Makes the bot and path components known to the registry, each under a string equal to its class
 * name. A new component of this kind needs its own line here, and a renamed class should keep its
 * string wherever stored data uses it.
 */
#include "game/Bots/BotComponents.h"

#include "engine/Scene/ComponentRegistry.h"
#include "game/Bots/AIFollowPathBehaviour.h"
#include "game/Bots/LookAtCamera.h"
#include "game/Bots/NickNameManger.h"
#include "game/Bots/ParkourFollowBot.h"
#include "game/Bots/PathChain.h"
#include "game/Bots/PathNode.h"

namespace Tamberlo
{

void RegisterBotComponents(Engine::ComponentRegistry& registry)
{
    registry.Add<AIFollowPathBehaviour>("AIFollowPathBehaviour");
    registry.Add<LookAtCamera>("LookAtCamera");
    registry.Add<NickNameManger>("NickNameManger");
    registry.Add<ParkourFollowBot>("ParkourFollowBot");
    registry.Add<PathChain>("PathChain");
    registry.Add<PathLink>("PathLink");
    registry.Add<PathNode>("PathNode");
}

} // namespace Tamberlo
