/*
 * Builds the game's root scope. Launch first fills the component registry, then launches the
 * application with a callback that registers the services group by group. GameLoader is registered
 * at the end and drives the rest of the start-up from its own Initialize.
 */
#include "game/Bootstrap/GameLifetimeScope.h"

#include "engine/Application.h"
#include "game/Bootstrap/GameComponents.h"
#include "game/Bootstrap/GameLoader.h"
#include "game/Bootstrap/RootRegistrations.h"
#include "services/OutsideServices.h"

namespace Tamberlo
{
using namespace Engine;
using namespace Korvane;

namespace
{

/// Services are initialized and started in this order, and the loader relies on coming last.
void Configure(ScopeBuilder& builder, Services::AdsAndAnalytics adsAndAnalytics)
{
    // The caller's choice of ads and analytics is used only here, so an entry point can replace it
    // without touching the other registrations.
    Services::RegisterOutsideServices(builder, adsAndAnalytics);
    RegisterConfigs(builder);
    ConfigureObjectInjector(builder);
    ConfigureTime(builder);
    ConfigureDailyBonus(builder);
    ConfigureChainOffers(builder);
    ConfigureSettings(builder);
    ConfigureSaving(builder);
    ConfigureAnalytic(builder);
    ConfigureEnvironment(builder);
    ConfigurePause(builder);
    ConfigureCameras(builder);
    ConfigureUI(builder);
    ConfigureInput(builder);
    ConfigureAssetProvider(builder);
    ConfigureSceneLoading(builder);
    ConfigureLogging(builder);
    ConfigureCoroutineRunner(builder);
    ConfigureCommandProcessor(builder);
    ConfigureSound(builder);
    ConfigureTimers(builder);
    ConfigureCurrency(builder);

    ConfigureSkins(builder);
    ConfigureRewards(builder);
    ConfigurePools(builder);
    ConfigureFactories(builder);
    ConfigureAds(builder);
    ConfigurePurchases(builder);
    ConfigureShop(builder);
    ConfigurePlayer(builder);
    ConfigureRate(builder);
    ConfigureChances(builder);
    ConfigureAlarm(builder);
    ConfigureCloud(builder);
    // Add new root services above this line, or the loader would no longer come last.
    builder.Singleton<GameLoader>();
}

} // namespace

void GameLifetimeScope::Launch(Application& application, Services::AdsAndAnalytics adsAndAnalytics)
{
    // Must come before the launch, since a template spawned during the start-up can name any of
    // these components.
    RegisterGameComponents(application.Components());
    // Captured by value, so the callback doesn't depend on this function's parameter still
    // existing.
    application.Launch([adsAndAnalytics](ScopeBuilder& builder) { Configure(builder, adsAndAnalytics); });
}

} // namespace Tamberlo
