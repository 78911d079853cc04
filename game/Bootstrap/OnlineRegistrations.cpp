/*
 * Registers the analytics, advertising, rating and cloud parts of the root scope. Each function
 * only adds registrations to the builder it is given; no object is resolved here. Analytics, ads
 * and cloud are offered through interfaces, so an implementation can be exchanged here without
 * touching code that asks for the interface.
 */
#include "framework/Ads/Commands/RequestInterstitialHandler.h"
#include "framework/Ads/Commands/RequestRewardedHandler.h"
#include "framework/Ads/Commands/ShowRewardedHandler.h"
#include "framework/Ads/Data/AdsConfiguration.h"
#include "framework/Ads/Data/AdsModel.h"
#include "framework/Ads/Logic/AdsServiceMediation.h"
#include "framework/Analytics/FlatAnalyticFactory.h"
#include "framework/Analytics/GroupAnalyticService.h"
#include "framework/Analytics/JsonAnalyticFactory.h"
#include "framework/Cloud/RemoteCloudService.h"
#include "framework/Infrastructure/DefaultConfiguration.h"
#include "framework/Rate/RatePopupHandler.h"
#include "game/Bootstrap/ConsentFlow.h"
#include "game/Bootstrap/RootRegistrations.h"

namespace Tamberlo
{
using namespace Engine;
using namespace Korvane;

void ConfigureAnalytic(ScopeBuilder& builder)
{
    builder.Singleton<FlatAnalyticFactory>();
    builder.Singleton<JsonAnalyticFactory>();
    // One registration names both interfaces, so that they lead to the same service; two
    // registrations could split its state between two objects.
    builder.Singleton<GroupAnalyticService, IAnalyticService, IAnalyticRegistrator>();
}

void ConfigureAds(ScopeBuilder& builder)
{
    builder.Singleton<DefaultAdsConfiguration>();
    builder.Singleton<ConsentFlow>();
    builder.Singleton<AdsServiceMediation, IAdsService>();
    builder.Singleton<AdsModel>();
    // Interstitial and rewarded ads each get the same three events: requested, showed and failed.
    // A new ad event needs its channel added to this list.
    builder.Channels<InterRequestedEvent, InterShowedEvent, InterFailedEvent, RewardedRequestedEvent,
                     RewardedShowedEvent, RewardedFailedEvent>();
    builder.Singleton<AdPublishers>();
    builder.Singleton<RequestRewardedHandler>();
    builder.Singleton<RequestInterstitialHandler>();
    builder.Singleton<ShowRewardedHandler>();
}

void ConfigureRate(ScopeBuilder& builder)
{
    builder.Singleton<RatePopupHandler>();
}

void ConfigureCloud(ScopeBuilder& builder)
{
    builder.Singleton<RemoteCloudService, ICloudService>();
}

} // namespace Tamberlo
