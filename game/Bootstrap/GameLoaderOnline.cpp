/*
 * Holds the start-up steps that depend on the outside world: analytics, cloud and ads. The cloud
 * wait gives up after a limit, while the consent wait lasts until ConsentFlow has an answer.
 */
#include "engine/Core/Time.h"
#include "framework/Ads/Commands/RequestInterstitialHandler.h"
#include "framework/Ads/Data/AdsConfiguration.h"
#include "framework/Ads/Logic/IAdsService.h"
#include "framework/Analytics/FlatAnalyticFactory.h"
#include "framework/Analytics/JsonAnalyticFactory.h"
#include "framework/Cloud/CloudKeys.h"
#include "framework/Infrastructure/DefaultConfiguration.h"
#include "framework/UI/IUIService.h"
#include "framework/UI/UISceneContext.h"
#include "framework/UI/UIScreenFactory.h"
#include "game/Bootstrap/ConsentFlow.h"
#include "game/Bootstrap/GameLoader.h"

namespace Tamberlo
{
using namespace Engine;
using namespace Korvane;

Routine GameLoader::InitializeAnalytic()
{
    co_await NextFrame();
    // Both analytics services are registered before Init, so that they are in place when it runs.
    Get<IAnalyticRegistrator>().RegisterService(Get<JsonAnalyticFactory>().GetAnalyticService());
    Get<IAnalyticRegistrator>().RegisterService(Get<FlatAnalyticFactory>().GetAnalyticService());
    Get<IAnalyticService>().Init();
    SetLoadingStageCompleted(LoadingStage::ANALYTIC);
}

Routine GameLoader::InitializeCloud()
{
    // Real seconds: frame time is capped, and stalled frames would stretch the wait far beyond this.
    constexpr double WaitLimit = 10;
    ICloudService& cloud = Get<ICloudService>();
    cloud.Init();
    // Ends as soon as the cloud is ready, or after ten seconds without it, and the start-up goes
    // on either way. A cloud that is ready at once costs no frame.
    for (const double start = Get<Time>().realNow; !cloud.Inited() && Get<Time>().realNow - start < WaitLimit;)
        co_await NextFrame();
}

Routine GameLoader::InitializeAds()
{
    ConsentFlow& consent = Get<ConsentFlow>();
    consent.InitializeGdprPolicies();
    // Either answer ends the wait. An empty value means the form or one of the requests before it
    // is still pending.
    while (!consent.UserConsent().has_value())
        co_await NextFrame();
    Get<IAnalyticService>().SendDesignEvent("Initialization GPDR", "Accepted");

    // The configuration and the screens must be in place before the ads service starts.
    Settle<AdsConfiguration>(CloudKeys::AdsConfiguration);
    RegisterAdScreens();
    // The value can be read without a check, because the loop above ends only once there is one.
    Get<IAdsService>().Init(*consent.UserConsent());
    Get<RequestInterstitialHandler>().Init();
    SetLoadingStageCompleted(LoadingStage::ADS);
}

/// Root services open these, so they outlive every scene.
void GameLoader::RegisterAdScreens()
{
    // Each screen is registered under its id with the number of the layer that lists it, so a
    // layer with two entries gives two registrations on the same layer.
    for (const UILayer& layer : Get<Assets>().Read<std::vector<UILayer>>("Ads/Screens"))
        for (const auto& [source, id] : layer.ScreenIdMap.entries)
            Get<IUIService>().RegisterScreen(Get<IUIScreenFactory>().Get(source), id, layer.layer);
}

} // namespace Tamberlo
