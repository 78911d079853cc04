/*
 * Declares what the parkour scene's scope can supply: the level model, the factories, the event
 * channels, and the handlers with the entry point that ties them together. ParkourEntryPoint later
 * resolves many of these by type, so a type dropped here fails there, at run time and not when
 * compiling.
 */
#include "game/Parkour/ParkourLifetimeScope.h"

#include "engine/Render/Renderer.h"
#include "framework/Infrastructure/DefaultConfiguration.h"
#include "framework/Roulette/Data/OnWheelSpinEndedEvent.h"
#include "game/Bots/ApplyRandomParkourSkinsHandler.h"
#include "game/Level/Commands/SpawnCurrencyHandler.h"
#include "game/Level/Factories/ParkourBotFactory.h"
#include "game/Level/ParkourLevelAnalyticHandler.h"
#include "game/Level/ParkourLevelModel.h"
#include "game/Parkour/ParkourConfiguration.h"
#include "game/Parkour/ParkourEntryPoint.h"
#include "game/Parkour/ParkourFactories.h"
#include "game/Parkour/ParkourStartCutscene.h"
#include "game/Pickups/PresentFactory.h"

namespace Tamberlo
{
using namespace Engine;
using namespace Korvane;

void ParkourLifetimeScope::Configure(ScopeBuilder& builder)
{
    // Keeps the base scope's own registrations, which this override would otherwise replace.
    SceneLifetimeScope::Configure(builder);
    // Only the default is registered; the settled ParkourConfiguration reaches the configuration
    // provider through ParkourEntryPoint.
    builder.Singleton<DefaultParkourConfiguration>();
    builder.Singleton<ParkourLevelModel>();

    builder.Scoped<ParkourLevelManagerFactory>();
    builder.Scoped<LevelCheckpointFactory>();
    builder.Scoped<LevelElementFactory>();
    builder.Scoped<BigCheckpointFactory>();
    builder.Scoped<ParkourBotFactory>();
    builder.Scoped<CollectableCurrencyFactory>();
    builder.Scoped<CoinMiniGameFactory>();
    builder.Scoped<PresentFactory>();
    builder.Scoped<ParkourPlayerFactory>();

    // A new message in ParkourEvents.h needs a channel in this group. CutsceneSkippedEvent is
    // absent because it travels in the root scope.
    builder
        .Channels<PlayerTeleportToCheckpointRequest, PlayerFailedEvent, PlayerFinishedEvent, SkipCheckpointRequest>();
    builder.Channels<CheckpointActivatedEvent, LevelElementSkippedEvent, LevelElementActivatedEvent>();
    builder.Channels<OnWheelSpinEndedEvent>();
    builder.Channels<SpawnCoinMiniGameEvent, ReturnOnHubEvent, ParkourStartedEvent, GiftCollectedEvent>();
    builder.Channels<GliderMiniGameStartedEvent, GliderMiniGameEndedEvent, DeleteCollectableCurrencyEvent>();
    builder.Channels<ShowroomMainGiftCollectedEvent, ShowroomFanTriggeredEvent, ShowroomJumpPadTriggeredEvent>();

    builder.Singleton<ApplyRandomParkourSkinsHandler>();
    builder.Singleton<SpawnCurrencyHandler>();
    builder.Singleton<ParkourLevelAnalyticHandler>();
    builder.Singleton<ParkourStartCutscene>();
    // Naming the interface as well lets code that knows only ISceneEntryPoint reach this class.
    builder.Singleton<ParkourEntryPoint, ISceneEntryPoint>();
}

} // namespace Tamberlo
