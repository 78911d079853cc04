/*
 * Loads the shop side of the game in coroutines that each end by reporting a loading stage.
 * Configurations are settled first and their rewards made ready, then the services that use them
 * are started. The steps lean on each other: the registry step reads the purchase groups, the shop
 * step reads the registry, and the wheel's badge needs the timer that the roulette step creates.
 * Changes to the purchase groups are made in place.
 */
#include "engine/Assets/Assets.h"
#include "framework/AssetManagement/AssetProvider.h"
#include "framework/ChainOffers/Logic/IChainOffersService.h"
#include "framework/Cloud/CloudKeys.h"
#include "framework/DailyBonus/Logic/IDailyBonusService.h"
#include "framework/Infrastructure/DefaultConfiguration.h"
#include "framework/Roulette/Data/RouletteConfiguration.h"
#include "framework/Shop/Commands/ShopCommands.h"
#include "framework/Shop/Logic/ShopGiftAlarmHandler.h"
#include "framework/Shop/Logic/ShopGiftsService.h"
#include "framework/Shop/UI/UIShopScreen.h"
#include "framework/UI/UIScreenFactory.h"
#include "game/Bootstrap/GameLoader.h"
#include "game/UI/ShowParkourSkinChancesHandler.h"

namespace Tamberlo
{
using namespace Engine;
using namespace Korvane;

namespace
{

constexpr int ShopLayer = 1000;
constexpr int ChancesLayer = 1001;

/// Drops the one-time offers that were bought in an earlier run, and makes the rest of the group ready.
void PrepareGroup(PurchaseGroup& group, Scope& scope)
{
    // A purchase with no saved count counts as bought zero times.
    const auto timesBought = [&savingService = scope.Resolve<ISavingService>()](const Purchase& purchase)
    { return savingService.TryGetInt(PurchaseModel::CountKey(purchase.id)).value_or(0); };

    scope.Resolve<IAlarmService>().CreateAlarm(ShopAlarms::OfGroup(group.id));
    // Runs before the loop below, so a dropped offer gets neither a count nor ready rewards. A
    // one-time purchase with a saved count of 1 goes; a repeatable one with a count of 3 stays.
    std::erase_if(group.Purchases,
                  [&](const Purchase& purchase) { return purchase.oneTime && timesBought(purchase) > 0; });
    for (const Purchase& purchase : group.Purchases)
    {
        // Carries the saved count over into the model, which otherwise would not know of purchases
        // from earlier runs.
        scope.Resolve<PurchaseModel>().PurchaseCountMap[purchase.id].Set(timesBought(purchase));
        ReadyRewards(purchase.rewards, scope);
    }
    for (ShopGift& gift : group.Gifts)
    {
        // A gift is given its group's id here, so that it can name its group without a reference
        // to it.
        gift.groupId = group.id;
        gift.reward->Ready(scope);
    }
}

} // namespace

Routine GameLoader::InitializeDailyBonuses()
{
    co_await NextFrame();
    for (const DailyBonusWeek& week : Settle<DailyBonusConfiguration>(CloudKeys::DailyBonusConfiguration).weeks)
        for (const DailyBonus& bonus : week.Bonuses)
            ReadyRewards(bonus.Rewards, _scope);
    // Comes after the loop, so the service starts with the rewards of each week's bonuses already
    // made ready.
    Get<IDailyBonusService>().Init();
    SetLoadingStageCompleted(LoadingStage::DAILY_BONUS);
}

Routine GameLoader::InitializeRoulette()
{
    co_await NextFrame();
    const auto& configuration = Settle<RouletteConfiguration>(CloudKeys::RouletteConfiguration);
    for (const WheelPiece& piece : configuration.Pieces)
        piece.reward->Ready(_scope);
    // The cooldown begins during loading, not when the shop is opened. HookWheelBadges looks this
    // timer up by the same id, so this step has to come before InitializeShop.
    Get<ITimerService>().CreateCountdownTimer(TimerIds::WheelOfFortune, configuration.cooldown).Start();
    SetLoadingStageCompleted(LoadingStage::ROULETTE);
}

Routine GameLoader::InitializeChainOffers()
{
    co_await NextFrame();
    for (const ChainOffer& offer : Settle<ChainOffersConfiguration>(CloudKeys::ChainOffersConfiguration).Offers)
        ReadyRewards(offer.rewards, _scope);
    Get<IChainOffersService>().Init();
    SetLoadingStageCompleted(LoadingStage::CHAIN_OFFERS);
}

Routine GameLoader::InitializeChances()
{
    co_await NextFrame();
    Get<ShowParkourSkinChancesHandler>().Init();
    SetLoadingStageCompleted(LoadingStage::CHANCES);
}

Routine GameLoader::InitializePurchases()
{
    // The groups are taken by non-const reference because PrepareGroup erases purchases from them
    // and fills in their gifts.
    for (PurchaseGroup& group : Settle<PurchaseConfiguration>(CloudKeys::PurchaseConfiguration).purchaseGroups)
        PrepareGroup(group, _scope);
    SetLoadingStageCompleted(LoadingStage::PURCHASES);
    // Without a NextFrame to wait for, this statement is what makes the function a coroutine.
    co_return;
}

Routine GameLoader::InitializeShopRegistry()
{
    co_await NextFrame();
    // Asks the provider for the configuration instead of settling it again, so InitializePurchases
    // must have run by now.
    std::vector<PurchaseGroup>& groups = Get<IConfigurationProvider>().Get<PurchaseConfiguration>().purchaseGroups;
    // The first group in the configuration becomes the default, so their order there matters and
    // the list must hold at least one.
    Get<ShopRegistry>().SetDefaultGroupId(groups.front().id);
    for (PurchaseGroup& group : groups)
        Get<ShopRegistry>().RegisterGroup(group);
    SetLoadingStageCompleted(LoadingStage::SHOP_REGISTRY);
}

// Expects InitializeShopRegistry and InitializeRoulette to be done: the screens are filled from
// the registry, and the badges subscribe to the wheel's timer.
Routine GameLoader::InitializeShop()
{
    co_await NextFrame();
    Get<IAlarmService>().CreateAlarm(ShopAlarms::Shop);
    Get<ShopGiftsService>().Init();
    RegisterShopScreens();
    Get<ShopGiftAlarmHandler>().Init();
    HookWheelBadges();
    SetLoadingStageCompleted(LoadingStage::SHOP);
}

void GameLoader::RegisterShopScreens()
{
    // Loads the asset at the path, has the factory turn it into a screen and registers that under
    // its id and layer. The screen is returned so that the caller can go on setting it up.
    const auto create = [this](std::string_view path, const char* id, int layer) -> UIScreen&
    {
        UIScreen& screen = Get<IUIScreenFactory>().Get(Get<IAssetProvider>().Load(path));
        Get<IUIService>().RegisterScreen(screen, id, layer);
        return screen;
    };

    // The cast is to a reference, so an asset that holds another kind of screen throws
    // std::bad_cast here instead of failing later.
    auto& shop = dynamic_cast<UIShopScreen&>(create(KorvanePathes::UiShopScreen, ScreenIds::Shop, ShopLayer));
    // A group with showInShop unset is left out of the screen but stays in the registry.
    for (const std::string& id : Get<ShopRegistry>().AvailableGroupIds)
        if (PurchaseGroup& group = *Get<ShopRegistry>().IdGroupMap.at(id); group.showInShop)
            shop.RegisterGroup(group);
    create(KorvanePathes::UiChancesScreen, ScreenIds::Chance, ChancesLayer);
}

// Keeps the features group's alarm in step with the wheel: one is added when the cooldown stops
// and taken off when it starts again. From 0, a stop gives 1 and the next start brings it back to
// 0.
void GameLoader::HookWheelBadges()
{
    const auto add = [this](int change) { ShopAlarms::Add(Get<IAlarmService>(), ShopGroupIds::Features, change); };
    const CountdownTimer& timer = *Get<ITimerService>().GetTimer(TimerIds::WheelOfFortune);
    _running += timer.OnTimerStop.Subscribe([add] { add(+1); });
    _running += timer.OnTimerStart.Subscribe([add] { add(-1); });
    // A short cooldown, or a slow answer to the consent form, ends the first wait before now.
    if (!timer.IsRunning())
        add(+1);
}

} // namespace Tamberlo
