/*
 * Ties the component classes of the run to the text names under which the registry knows them.
 * Each name repeats its class name, but as a separate string: renaming a class leaves its key as
 * it was, and data that uses the key has to follow any change to the string.
 */
#include "game/Parkour/ParkourComponents.h"

#include "engine/Scene/ComponentRegistry.h"
#include "game/Big Checkpoint/BigCheckpoint.h"
#include "game/Big Checkpoint/RentStand.h"
#include "game/Big Checkpoint/UIBuySkinFrame.h"
#include "game/Level/BotSpawner.h"
#include "game/Level/CourseBuilder.h"
#include "game/Level/LevelElement.h"
#include "game/Level/LevelManager.h"
#include "game/Level/LevelMarkers.h"
#include "game/Level/SkyScenery.h"
#include "game/Parkour/ParkourLifetimeScope.h"
#include "game/Pickups/CoinMiniGame.h"
#include "game/Pickups/Present.h"
#include "game/Player/ParkourPlayer.h"
#include "game/Player/ParkourPlayerSounds.h"
#include "game/Showroom/HubTriggers.h"
#include "game/UI/CutsceneSkipButton.h"
#include "game/UI/LevelProgressCounter.h"
#include "game/UI/UICheckpointRewardNotification.h"
#include "game/UI/UIFailedScreen.h"
#include "game/UI/UIVictoryScreen.h"

namespace Tamberlo
{

// Some types here, such as LeaderboardVisual, ShopStand and CollectableCurrency, have no include
// of their own name and arrive through another header, so dropping an include can break more than
// one line.
void RegisterParkourComponents(Engine::ComponentRegistry& registry)
{
    registry.Add<ParkourLifetimeScope>("ParkourLifetimeScope");
    registry.Add<LevelManager>("LevelManager");
    registry.Add<CourseBuilder>("CourseBuilder");
    registry.Add<BotSpawner>("BotSpawner");
    registry.Add<SkyScenery>("SkyScenery");
    // ParkourConfiguration asks templates for a component by this exact text. Change both strings
    // together, or IsLevelElement turns down the course's elements and the check on
    // availableElements fails.
    registry.Add<LevelElement>("LevelElement");
    registry.Add<DifficultyElement>("DifficultyElement");
    registry.Add<LevelCheckpoint>("LevelCheckpoint");
    registry.Add<LevelCheckpointObject>("LevelCheckpointObject");

    registry.Add<BigCheckpoint>("BigCheckpoint");
    registry.Add<LeaderboardVisual>("LeaderboardVisual");
    registry.Add<LeaderboardTableItem>("LeaderboardTableItem");
    registry.Add<ParkourStartTrigger>("ParkourStartTrigger");
    registry.Add<ShowroomFanTrigger>("ShowroomFanTrigger");
    registry.Add<ShowroomJumpPadTrigger>("ShowroomJumpPadTrigger");
    registry.Add<ShowroomMainGiftTrigger>("ShowroomMainGiftTrigger");

    registry.Add<ParkourPlayer>("ParkourPlayer");
    registry.Add<ParkourPlayerSounds>("ParkourPlayerSounds");
    registry.Add<CollectableCurrency>("CollectableCurrency");
    registry.Add<Present>("Present");
    registry.Add<CoinMiniGame>("CoinMiniGame");

    registry.Add<UIFailedScreen>("UIFailedScreen");
    registry.Add<UIVictoryScreen>("UIVictoryScreen");
    registry.Add<LevelProgressCounter>("LevelProgressCounter");
    registry.Add<UICheckpointRewardNotification>("UICheckpointRewardNotification");
    registry.Add<CutsceneSkipButton>("CutsceneSkipButton");
    registry.Add<ShopStand>("ShopStand");
    registry.Add<RentStand>("RentStand");
    registry.Add<UIBuySkinFrame>("UIBuySkinFrame");
}

} // namespace Tamberlo
