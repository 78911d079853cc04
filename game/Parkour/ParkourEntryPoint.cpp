/*
 * Brings the run up in a fixed order, with frames let through between the heavier steps so that
 * the loading bar can move. The configuration is settled first, because the elements and the
 * cut-scene switch are read from it. Elements and pools follow, then the player, then the level
 * manager. The steps share no state of their own: they pass results on through services in the
 * scope.
 */
#include "game/Parkour/ParkourEntryPoint.h"

#include "engine/Character/CharacterStateController.h"
#include "engine/Scene/ObjectPool.h"
#include "engine/Scene/Template.h"
#include "framework/Cloud/ICloudService.h"
#include "framework/Commands/ICommandProcessor.h"
#include "framework/DailyBonus/Commands/DailyBonusCommands.h"
#include "framework/Infrastructure/DefaultConfiguration.h"
#include "framework/Pool/PooledEffects.h"
#include "framework/Rate/RatePopupHandler.h"
#include "framework/Skins/UI/UISkinPickButton.h"
#include "framework/UI/LoadingView.h"
#include "game/Level/Commands/SpawnCurrencyHandler.h"
#include "game/Level/ParkourLevelAnalyticHandler.h"
#include "game/Level/ParkourLevelModel.h"
#include "game/Parkour/ParkourConfiguration.h"
#include "game/Parkour/ParkourFactories.h"
#include "game/Parkour/ParkourPaths.h"
#include "game/Parkour/ParkourStartCutscene.h"
#include "game/Pickups/PresentFactory.h"

namespace Tamberlo
{
using namespace Engine;
using namespace Korvane;

Routine ParkourEntryPoint::OnSceneLoaded()
{
    co_await NextFrame();
    // Registers the ParkourConfiguration that LoadLevelElements and the cut-scene test below ask
    // the provider for, so it must run before both.
    SettleConfiguration();

    co_await Advance(0.82f);
    LoadLevelElements();

    co_await Advance(0.85f);
    CreatePools();
    Get<PresentFactory>().Init();

    co_await Advance(0.92f);
    // The player comes before the level manager, whose factory requires one to exist by the end of
    // the frame in which it spawns.
    SpawnPlayer();
    Get<SpawnCurrencyHandler>().Init();

    co_await Advance(0.95f);
    // The outer Get resolves the factory and the inner one spawns the manager; the returned
    // reference isn't needed here.
    Get<ParkourLevelManagerFactory>().Get();
    Get<ParkourLevelAnalyticHandler>().Init();

    Get<LoadingView>().SetLoadingProgress(1);
    // Play may start before the course stands, since its routine waits for checkpoints to appear.
    if (Get<IConfigurationProvider>().Get<ParkourConfiguration>().startCutsceneActive)
        Get<ParkourStartCutscene>().Play();
}

void ParkourEntryPoint::OnScreensRegistered()
{
    Get<ICommandProcessor>().Process(ShowDailyBonusCommand());
    Get<RatePopupHandler>().RequestShowRatePopup();
}

// Progress is set at the call, but the frame passes only if the caller awaits the result.
Seconds ParkourEntryPoint::Advance(float progress)
{
    Get<LoadingView>().SetLoadingProgress(progress);
    return NextFrame();
}

void ParkourEntryPoint::SettleConfiguration()
{
    auto configuration = Get<ICloudService>().Get(ParkourConfiguration::CloudKey, Get<DefaultParkourConfiguration>());
    // Rewards are readied while the configuration is still local; once it is moved into the
    // provider below, this variable must not be read.
    ReadyRewards(configuration.stageCompletedRewards, _objectResolver);
    for (const auto& reward : configuration.checkpointActivatedRewards)
        reward->Ready(_objectResolver);
    Get<IConfigurationProvider>().Register(std::move(configuration));
}

void ParkourEntryPoint::LoadLevelElements()
{
    const auto& configuration = Get<IConfigurationProvider>().Get<ParkourConfiguration>();
    const auto& available = configuration.availableElements;
    ParkourLevelModel& model = Get<ParkourLevelModel>();
    // Repeats are kept: a path listed twice is added twice, which is what makes it likelier to be
    // picked.
    for (const std::string& path : available)
        model.AvailableElements.push_back(Get<Assets>().Load<Template>(path));
    // Order is kept and unavailable paths are dropped: with A and B available, a first-time list
    // of B, C gives just B.
    for (const std::string& path : configuration.firstTimeElements)
        if (std::find(available.begin(), available.end(), path) != available.end())
            model.FirstTimeElements.push_back(Get<Assets>().Load<Template>(path));
}

void ParkourEntryPoint::CreatePools()
{
    namespace Ids = ParkourPoolIds;
    CreateEffectPool(_objectResolver, Ids::CoinCollectedVfx, ParkourPaths::CoinCollectedVfx, 2);
    CreateEffectPool(_objectResolver, Ids::PlayerSpawnedVfx, ParkourPaths::PlayerSpawnedVfx, 2);
    CreateEffectPool(_objectResolver, Ids::PlayerFinishedVfx, ParkourPaths::PlayerFinishedVfx, 2);
    CreateEffectPool(_objectResolver, Ids::PlayerFailedVfx, ParkourPaths::PlayerFailedVfx, 2);
    const auto cell = Get<Assets>().Load<Template>(ParkourPaths::UiSkinPickButton);
    // This pool holds a UI component rather than an effect, so it is built by hand and its
    // ownership passes to the locator.
    Get<IPoolLocator>().RegisterPool(std::make_unique<ObjectPool<UISkinPickButton>>(Get<Spawner>(), cell, 40),
                                     Ids::UiSkinPickButton);
    CreateEffectPool(_objectResolver, Ids::PresentOpenVfx, ParkourPaths::PresentOpenVfx, 10);
    CreateEffectPool(_objectResolver, Ids::GemCollectedVfx, ParkourPaths::GemCollectedVfx, 2);
}

void ParkourEntryPoint::SpawnPlayer()
{
    ParkourPlayer& player = Get<ParkourPlayerFactory>().Get();
    player.GetObject().SetActive(true);
}

} // namespace Tamberlo
