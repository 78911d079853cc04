/*
 * Adds the player's shared state to the root scope: the player model, the collected currency model
 * and the present configuration object as singletons, together with the channels for the camera
 * reset, coin and cutscene events.
 */
#include "engine/Container/ScopeBuilder.h"
#include "framework/Infrastructure/DefaultConfiguration.h"
#include "framework/Player/PlayerEvents.h"
#include "framework/Player/PlayerModel.h"
#include "game/Bootstrap/RootRegistrations.h"
#include "game/Parkour/ParkourEvents.h"
#include "game/Pickups/CollectableCurrencyModel.h"
#include "game/Pickups/PresentConfiguration.h"

namespace Tamberlo
{
using namespace Engine;
using namespace Korvane;

void ConfigurePlayer(ScopeBuilder& builder)
{
    builder.Singleton<PlayerModel>();
    builder.Singleton<CollectableCurrencyModel>();
    builder.Singleton<PresentConfigurationSO>();
    builder.Channels<ResetCameraRotationEvent, CoinCollectedEvent, CutsceneSkippedEvent>();
}

} // namespace Tamberlo
