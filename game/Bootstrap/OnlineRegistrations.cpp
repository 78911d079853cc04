#include "framework/Ads/Data/AdsModel.h"
#include "framework/Analytics/FlatAnalyticFactory.h"
#include "framework/Analytics/GroupAnalyticService.h"
#include "framework/Analytics/JsonAnalyticFactory.h"
#include "framework/Cloud/RemoteCloudService.h"
#include "game/Bootstrap/RootRegistrations.h"

namespace Tamberlo
{
using namespace Engine;
using namespace Korvane;

void ConfigureAnalytic(ScopeBuilder& builder)
{
    builder.Singleton<FlatAnalyticFactory>();
    builder.Singleton<JsonAnalyticFactory>();
    builder.Singleton<GroupAnalyticService, IAnalyticService, IAnalyticRegistrator>();
}

void ConfigureAds(ScopeBuilder& builder)
{
    builder.Singleton<AdsModel>();
}

void ConfigureCloud(ScopeBuilder& builder)
{
    builder.Singleton<RemoteCloudService, ICloudService>();
}

} // namespace Tamberlo
