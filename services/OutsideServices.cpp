/*
 * Binds the interfaces of the outside services to the classes that implement them.
 * RegisterOutsideServices is the way in: it makes the build settings and the outbox context from
 * what the scope resolves, registers remote values, consent, review and prices itself, and leaves
 * ads and analytics to the function that it is given.
 */
#include "services/OutsideServices.h"

#include "engine/Assets/Assets.h"
#include "engine/Container/ScopeBuilder.h"
#include "engine/Core/Log.h"
#include "engine/Core/Time.h"
#include "engine/Device/Calendar.h"
#include "engine/Device/Device.h"
#include "engine/Device/IStorage.h"
#include "engine/Device/IWebClient.h"
#include "engine/Device/Preferences.h"
#include "engine/Scene/ComponentRegistry.h"
#include "services/Ads/HouseAdCard.h"
#include "services/Ads/HouseAds.h"
#include "services/Analytics/FlatAnalyticsClient.h"
#include "services/Analytics/JsonAnalyticsClient.h"
#include "services/Consent/ConsentForm.h"
#include "services/Consent/FormConsentService.h"
#include "services/Consent/StoredConsent.h"
#include "services/Remote/WebRemoteValues.h"
#include "services/Review/StorePageReview.h"
#include "services/Store/PriceList.h"

namespace Services
{

using namespace Engine;

void RegisterHouseAdsAndAnalytics(ScopeBuilder& builder)
{
    builder.Singleton<JsonAnalyticsClient, IJsonAnalytics>();
    builder.Singleton<FlatAnalyticsClient, IFlatAnalytics>();
    builder.Singleton<HouseAds, IAdMediation>();
}

// Forwards to the house set, so both functions register the same three classes.
void RegisterPublishedAdsAndAnalytics(ScopeBuilder& builder)
{
    RegisterHouseAdsAndAnalytics(builder);
}

void RegisterOutsideServices(ScopeBuilder& builder, AdsAndAnalytics adsAndAnalytics)
{
    // WebRemoteValues, StorePageReview and PriceList take these settings in their constructors, so
    // the scope must be able to resolve Assets before it can make any of them.
    builder.Made<BuildSettings>([](Scope& scope)
                                { return scope.Resolve<Assets>().Read<BuildSettings>(BuildSettings::Path); });
    // Gathers five engine services into one value. None of them is registered here, so the scope
    // has to get them from elsewhere.
    builder.Made<OutboxContext>(
        [](Scope& scope) -> OutboxContext
        {
            return {scope.Resolve<IStorage>(), scope.Resolve<IWebClient>(), scope.Resolve<ICalendar>(),
                    scope.Resolve<Time>(), scope.Resolve<Log>()};
        });

    builder.Singleton<WebRemoteValues, IRemoteValues>();
    // A plain function pointer: it must not be null, and a lambda passed for it cannot capture
    // anything.
    adsAndAnalytics(builder);
    builder.Singleton<StoredConsent>();
    builder.Singleton<FormConsentService, IConsentService>();
    builder.Singleton<StorePageReview, IReviewService>();
    builder.Singleton<PriceList, IStorePrices>();
}

void RegisterServiceComponents(ComponentRegistry& registry)
{
    registry.Add<HouseAdCard>("HouseAdCard");
    registry.Add<ConsentForm>("ConsentForm");
}

} // namespace Services
