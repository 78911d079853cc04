/*
 * Registers daily bonuses, chain offers, purchases, the shop and the chances popups in the root
 * scope. Most entries are plain singletons: default configurations, services, models and command
 * handlers. The exception is the purchase frame factory, which is made by a function because it
 * needs the spawner from the finished scope. GameLoader later resolves several of these to fill
 * and start them.
 */
#include "framework/ChainOffers/Logic/ChainOffersService.h"
#include "framework/ChainOffers/Logic/ClaimChainOfferHandler.h"
#include "framework/Chances/Logic/ShowRouletteChancesHandler.h"
#include "framework/DailyBonus/Logic/DailyBonusHandlers.h"
#include "framework/DailyBonus/Logic/DailyBonusService.h"
#include "framework/Infrastructure/DefaultConfiguration.h"
#include "framework/Purchases/Logic/PurchaseHandlers.h"
#include "framework/Purchases/UI/UIHudPackPurchaseFrame.h"
#include "framework/Shop/Logic/ClaimShopGiftHandler.h"
#include "framework/Shop/Logic/OpenShopHandlers.h"
#include "framework/Shop/Logic/ShopGiftAlarmHandler.h"
#include "framework/Shop/UI/UIShopGroup.h"
#include "game/Bootstrap/RootRegistrations.h"
#include "game/UI/ShowParkourSkinChancesHandler.h"

namespace Tamberlo
{
using namespace Engine;
using namespace Korvane;

namespace
{

// Returns a function that spawns a new frame on each call, so one factory serves any number of
// purchases.
UIHudPackPurchaseFrame::Factory MakeHudPackPurchaseFrameFactory(Scope& scope)
{
    // The spawner is resolved once and held by reference, so the factory must not be used after
    // the scope that owns it is gone.
    return [&spawner = scope.Resolve<Spawner>()](const Purchase& purchase) -> UIHudPackPurchaseFrame&
    {
        auto& frame = spawner.Spawn<UIHudPackPurchaseFrame>(KorvanePathes::UiHudPackPurchaseFrame);
        // Done before the frame is handed out, so a caller does not get one without its purchase.
        frame.Init(purchase);
        return frame;
    };
}

} // namespace

void ConfigureDailyBonus(ScopeBuilder& builder)
{
    builder.Singleton<DefaultDailyBonusConfiguration>();
    builder.Singleton<DailyBonusService, IDailyBonusService>();
    builder.Singleton<ClaimDailyBonusHandler>();
    builder.Singleton<ShowDailyBonusHandler>();
}

void ConfigureChainOffers(ScopeBuilder& builder)
{
    builder.Singleton<DefaultChainOffersConfiguration>();
    builder.Singleton<ChainOffersService, IChainOffersService>();
    builder.Singleton<ClaimChainOfferHandler>();
}

void ConfigureFactories(ScopeBuilder& builder)
{
    // Passes the function itself, not its result: only a builder exists at this point, and the
    // factory needs a Scope to resolve from.
    builder.Made<UIHudPackPurchaseFrame::Factory>(MakeHudPackPurchaseFrameFactory);
}

void ConfigurePurchases(ScopeBuilder& builder)
{
    builder.Singleton<DefaultPurchaseConfiguration>();
    builder.Singleton<MakePurchaseHandler>();
    builder.Singleton<ConsumePurchaseHandler>();
    // Must be shared: loading writes the saved purchase counts into this model, and a second
    // instance would lack them.
    builder.Singleton<PurchaseModel>();
}

void ConfigureShop(ScopeBuilder& builder)
{
    builder.Singleton<DefaultRouletteConfiguration>();
    // Filled by GameLoader::InitializeShopRegistry and read back by RegisterShopScreens, which
    // works only if both get the same instance.
    builder.Singleton<ShopRegistry>();
    builder.Singleton<ShopGroupUIFactory>();
    builder.Singleton<ShopGiftsService>();
    builder.Singleton<OpenShopGroupHandler>();
    builder.Singleton<ClaimShopGiftHandler>();
    builder.Singleton<ShopGiftAlarmHandler>();
    builder.Singleton<OpenPurchaseHandler>();
    builder.Singleton<OpenShopWithSearchHandler>();
    builder.Singleton<OpenShopAdditionalObjectHandler>();
}

void ConfigureChances(ScopeBuilder& builder)
{
    builder.Singleton<ShowParkourSkinChancesHandler>();
    builder.Singleton<ShowRouletteChancesHandler>();
}

} // namespace Tamberlo
