/*
 * Runs the start-up as one coroutine behind the loading view. Initialize sets a provisional frame
 * rate and starts the routine, which awaits the steps strictly one after another, then reports the
 * time taken and loads the first scene. Steps share results through the scope's services and the
 * configuration provider, so their order matters.
 */
#include "game/Bootstrap/GameLoader.h"

#include "engine/Core/Time.h"
#include "framework/Analytics/IAnalyticService.h"
#include "framework/Infrastructure/DefaultConfiguration.h"
#include "framework/Infrastructure/GameConfiguration.h"
#include "framework/Infrastructure/ICoroutineService.h"
#include "framework/Scenes/ISceneLoader.h"
#include "framework/UI/LoadingView.h"
#include "framework/UI/UIRoot.h"

namespace Tamberlo
{
using namespace Engine;
using namespace Korvane;

void GameLoader::Initialize()
{
    // Until the first scene takes the rate of the configuration in force, the shipped one holds the loading view and
    // the consent form to it, where no display holds the frames to its refresh.
    Get<Time>().targetFrameRate = Get<DefaultGameConfiguration>().Read().targetFps;
    // The routine is kept in _running, which belongs to the loader and so lasts as long as it
    // does.
    _running += Get<ICoroutineService>().StartCoroutine(StartUp());
}

// Each step finishes before the next begins. Cloud comes before the steps that settle a
// configuration, so that remote values can be used, and environment comes before input, which asks
// whether the device is mobile.
Routine GameLoader::StartUp()
{
    const double startTime = Get<Time>().realNow;
    InitializeUI();

    co_await InitializeProgress();
    co_await InitializeEnvironment();
    co_await InitializeTimers();
    co_await InitializeAnalytic();
    co_await InitializeCloud();
    co_await InitializeGameConfiguration();
    co_await InitializeCameras();
    co_await InitializeSkins();
    co_await ApplyDebugOverrides();
    co_await InitializeDailyBonuses();
    co_await InitializeCurrencies();
    co_await InitializeRoulette();
    co_await InitializeInput();
    co_await InitializePools();
    co_await InitializePresents();
    co_await InitializeShaders();
    co_await InitializeAds();
    co_await InitializeChainOffers();
    co_await InitializeChances();
    co_await InitializePurchases();
    co_await InitializeShopRegistry();
    co_await InitializeShop();

    // The span is in real time and includes waiting for the cloud and for the player's answer to
    // the consent form.
    SendInitializationEndAnalytic(startTime, Get<Time>().realNow);
    LoadFirstScene();
}

void GameLoader::InitializeUI()
{
    UIRoot& uiRoot = Get<UIRoot>();
    // The root must survive the load of the first scene, as the loading view stays up across it.
    uiRoot.GetObject().KeepAcrossScenes();
    uiRoot.SetLoadingView(Get<LoadingView>());
    uiRoot.ShowLoadingView();
}

void GameLoader::SetLoadingStageCompleted(LoadingStage stage)
{
    const StageProgress completed = ProgressOf(stage);
    Get<LoadingView>().SetLoadingProgress(completed.progress);
    Get<IAnalyticService>().SendDesignEvent("Initialization Progression",
                                            AnalyticParameters{{"Stage", completed.name}});
}

void GameLoader::SendInitializationEndAnalytic(double startTime, double endTime)
{
    // Rounds up to a whole second, then down to a multiple of five, so that the event has few
    // distinct values: 12.3 becomes 13 and is sent as 10, while 4.2 becomes 5 and stays 5.
    const int seconds = static_cast<int>(std::ceil(endTime - startTime)) / 5 * 5;
    Get<IAnalyticService>().SendDesignEvent("Initialization End", AnalyticParameters{{"Initialization Time", seconds}});
}

void GameLoader::LoadFirstScene()
{
    const auto& configuration = Get<IConfigurationProvider>().Get<GameConfiguration>();
    // Replaces the provisional rate from Initialize with that of the configuration in force, which
    // InitializeGameConfiguration must have registered by now.
    Get<Time>().targetFrameRate = configuration.targetFps;
    // The scene loader is given the shop stage's progress as its starting point, so the bar
    // needn't begin again from zero.
    Get<ISceneLoader>().Load(configuration.firstSceneName, {}, ProgressOf(LoadingStage::SHOP).progress);
}

} // namespace Tamberlo
