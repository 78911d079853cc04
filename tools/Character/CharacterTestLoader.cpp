/*
 * Puts the player into the character test scene: a frame after loading, it gets the player from
 * the factory, switches it on and moves it to the tagged spawn point.
 */
#include "tools/Character/CharacterTestLoader.h"

#include "engine/Character/CharacterStateController.h"
#include "engine/Container/Scope.h"
#include "engine/Core/Log.h"
#include "engine/Scene/World.h"
#include "framework/Player/BasePlayerFactory.h"

namespace Tamberlo
{
using namespace Engine;
using namespace Korvane;
Routine CharacterTestLoader::OnSceneLoaded()
{
    co_await NextFrame();
    _scope.Resolve<Log>().Info("Loaded");

    Player& player = _scope.Resolve<BasePlayerFactory>().Get();
    const Object* spawnPoint = _scope.Resolve<World>().FindTagged("Spawn Point");
    // Without a spawn point the routine stops here, before the player is switched on.
    if (!spawnPoint)
        throw std::runtime_error("the scene has no object tagged \"Spawn Point\"");
    player.GetObject().SetActive(true);
    player.Teleport(*spawnPoint);
}

} // namespace Tamberlo
