#include "engine/Core/Time.h"
#include "framework/Analytics/FlatAnalyticFactory.h"
#include "framework/Analytics/JsonAnalyticFactory.h"
#include "game/Bootstrap/GameLoader.h"

namespace Tamberlo
{
using namespace Engine;
using namespace Korvane;

Routine GameLoader::InitializeAnalytic()
{
    co_await NextFrame();
    Get<IAnalyticRegistrator>().RegisterService(Get<JsonAnalyticFactory>().GetAnalyticService());
    Get<IAnalyticRegistrator>().RegisterService(Get<FlatAnalyticFactory>().GetAnalyticService());
    Get<IAnalyticService>().Init();
    SetLoadingStageCompleted(LoadingStage::ANALYTIC);
}

Routine GameLoader::InitializeCloud()
{
    constexpr float WaitLimit = 10;
    ICloudService& cloud = Get<ICloudService>();
    cloud.Init();
    for (float waited = 0; !cloud.Inited() && waited < WaitLimit; waited += Get<Time>().delta)
        co_await NextFrame();
}

} // namespace Tamberlo
