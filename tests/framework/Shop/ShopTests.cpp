/*
 * Tests buying, offers, gifts and prices in the shop, partly through commands and partly through
 * clicks on the screens. The tests build on ShopFixture, so its badge check runs alongside them
 * once Start is called. Those that need a different catalogue or configuration change it first,
 * and the purchases are then judged by balances, shown titles and registry lookups.
 */
#include "framework/Ads/Data/AdsModel.h"
#include "framework/Purchases/Commands/PurchaseCommands.h"
#include "framework/Purchases/Logic/PriceTexts.h"
#include "framework/Skins/Commands/UnlockCommands.h"
#include "framework/Skins/Logic/ISkinsRegistry.h"
#include "tests/framework/Shop/ShopFixture.h"
#include "tests/game/support/AnalyticEvents.h"
#include "tests/game/support/Game.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Korvane;
using namespace Testing;
using testing::ElementsAre;

namespace
{

struct Shop : ShopFixture
{
    bool Buy(const std::string& id)
    {
        return game.Send(MakePurchaseCommand{*game.Get<ShopRegistry>().FindPurchase(id)});
    }
    std::string Shown() { return game.TextOf("UI Shop Screen/Big Frame/Title"); }

    /// Keeps the first group alone, and of it the first `offers`.
    void KeepFeatured(std::size_t offers)
    {
        // The catalogue is edited as JSON and added back as an asset, so this has to run before
        // Start.
        Json catalogue = game.Get<Assets>().ReadJson(PurchaseConfiguration::DefaultPath);
        catalogue["purchaseGroups"].AsArray().resize(1);
        Json& group = catalogue["purchaseGroups"].AsArray().front();
        group["Purchases"].AsArray().resize(offers);
        group.Erase("AdditionalObjects");
        // The fixture's badge check counts the wheel in the group named "features"; under another
        // id the group is expected to count its gifts alone.
        group["id"] = "bundles";
        game.AddAsset(std::string(PurchaseConfiguration::DefaultPath) + ".json", catalogue.Dump());
    }
};

} // namespace

TEST_F(Shop, ACardIsBoughtOnlyWhenTheBalanceCoversIt)
{
    Start();
    TakeControl(game);
    Grant("gems", 39);
    game.Click("Shop Button");
    ClickIn("Tabs", 1);
    ClickIn("List/Content", 1, "Buy");
    EXPECT_FALSE(Buy("coins_small"));
    EXPECT_EQ(game.Balance("coins"), 0);

    // The price is 40 gems: 39 were one short and both attempts were refused, while 41 buy the 500
    // coins and leave 1 gem.
    Grant("gems", 2);
    ClickIn("List/Content", 1, "Buy");
    EXPECT_EQ(std::pair(game.Balance("coins"), game.Balance("gems")), std::pair(500L, 1L));
    EXPECT_THAT(JsonEvents(game, "Purchase Completed"),
                ElementsAre(R"(Purchase Completed: {"coins_small":null,"Count Currency":1})"));
}

TEST_F(Shop, AOneTimeOfferIsSoldOnceAndIsWholeAfterAKill)
{
    Start();
    EXPECT_TRUE(Buy("starter_pack"));
    EXPECT_FALSE(Buy("starter_pack"));
    // Rebuild comes without a Quit before it, unlike in RestartOn, so what is found afterwards
    // must have been saved during the purchase itself.
    game.Rebuild();
    game.Launch();
    Start();

    EXPECT_EQ(game.Balance("skip_ad"), 5) << "the last reward, given after the first skin's screen had saved";
    EXPECT_EQ(game.Get<ShopRegistry>().FindPurchase("starter_pack"), nullptr);
    // The offer is gone from the registry, and its own screen must then decline to open as well.
    game.Get<IUIService>().OpenScreen(ScreenIds::AdsStarterPack);
    EXPECT_FALSE(game.IsOpen(ScreenIds::AdsStarterPack));
}

TEST_F(Shop, ABoxOfSkinsIsRefusedOnceAllOfThemAreOwned)
{
    Start();
    Grant("coins", 700);
    for (const Skin* skin : game.Get<ISkinsRegistry>().RarityMap().Get(Rarity::RARE))
        game.Send(UnlockSkinCommand{skin->ID});
    EXPECT_FALSE(Buy("box_rare"));
    // The refusal comes before any payment, so the coins are untouched.
    EXPECT_EQ(game.Balance("coins"), 700);
}

TEST_F(Shop, TheStarterPacksButtonBuysItTheFirstTimeItIsShown)
{
    Start();
    game.Get<IUIService>().OpenScreen(ScreenIds::AdsStarterPack);
    game.Click("UI Starter Pack Screen/Buy");
    EXPECT_EQ(game.Balance("gems"), 100);
    EXPECT_FALSE(game.IsOpen(ScreenIds::AdsStarterPack));
}

TEST_F(Shop, OpeningAtATargetReportsWhetherItWasFound)
{
    Start();
    EXPECT_TRUE(game.Send(OpenPurchaseCommand{"bundle_pirate"}));
    EXPECT_EQ(Shown(), "Pirate");
    EXPECT_TRUE(game.Send(OpenShopAdditionalObjectCommand{"WHEEL_OF_FORTUNE"}));
    EXPECT_EQ(Shown(), "Lucky wheel");
    EXPECT_TRUE(game.Send(OpenShopWithSearchCommand{{"SKIN", "glider_rocket"}}));
    EXPECT_EQ(Shown(), "Astronaut");
    // No single offer holds 99999 gems, so the search fails. The shop still opens, and it shows
    // its first offer, as it does for an unknown id.
    EXPECT_FALSE(game.Send(OpenShopWithSearchCommand{{"CURRENCY", "gems"}, 99999}));
    EXPECT_FALSE(game.Send(OpenPurchaseCommand{"nothing"}));
    EXPECT_EQ(Shown(), "Starter pack");
    // The starter pack hands out 100 gems, which would cover the 81 asked for, yet the search
    // passes over it.
    EXPECT_EQ(game.Get<ShopRegistry>().Search("CURRENCY", "gems", 81)->id, "gems_double") << "bundles are not searched";
}

TEST_F(Shop, TheSelectionFollowsItsFrameAsOffersGoAndAnEmptyGroupShowsNothing)
{
    KeepFeatured(3);
    Configure("Configuration/Roulette Configuration", R"({"cooldown": 0})");
    Start();
    Grant("gems", 240);
    // Closes the screen that shows the received skin, which would otherwise stay open over the
    // shop.
    const auto buy = [&](const char* id)
    {
        Buy(id);
        game.Get<IUIService>().GetScreen(ScreenIds::SkinReceived).Close();
    };
    game.Send(OpenPurchaseCommand{"bundle_astronaut"});
    // The offer sold stands before the selected one, so the positions shift while the selection
    // stays on the same offer.
    buy("starter_pack");
    EXPECT_EQ(Shown(), "Astronaut");
    game.Click("Framed/Next");
    EXPECT_EQ(Shown(), "Pirate");
    // The selected offer is now the last in the list, so the selection falls back to the one that
    // remains.
    buy("bundle_pirate");
    EXPECT_EQ(Shown(), "Astronaut");
    buy("bundle_astronaut");
    EXPECT_EQ(game.TryFind("UI Shop Screen/Big Frame"), nullptr);

    game.Click("UI Shop Screen/Close");
    EXPECT_EQ(game.TryFind("HUD Packs"), nullptr);
}

TEST_F(Shop, TheHudsPacksTakeTurnsAndLeadToTheirOffer)
{
    Start();
    game.Run(8);
    ClickIn("Packs/Content", 1);
    EXPECT_EQ(Shown(), "Astronaut");
}

TEST_F(Shop, AReusableGiftCoolsDownUntilItsDailyQuantityAndComesBackTheNextDay)
{
    // Longer frames let the minutes of cooldown below pass in fewer steps.
    game.frameSeconds = 0.1;
    Start();
    const auto claim = [&]
    {
        game.Send(OpenShopGroupCommand{"currency"});
        game.Click("Gift/Claim");
        game.WatchAd();
    };
    const auto available = [&] { return game.Get<ShopRegistry>().IdShopGiftMap.at("coins")->Available.Value(); };
    game.Get<AdsModel>().IsInterDisabled.Set(true);
    claim();
    game.Run(0.2f);
    // Two texts are accepted, since the label may already have counted down one second.
    EXPECT_THAT(game.TextOf("Gift/Wait/Label"), testing::AnyOf("00:03:00", "00:02:59"));

    // Restarting at the same time shows that the cooldown is saved and does not start out
    // finished.
    RestartOn(game.calendar.now);
    for (int left = 2; left > 0; --left)
    {
        EXPECT_FALSE(available());
        // The cooldown is three minutes, or 180 seconds, and the limit leaves one second to spare.
        ASSERT_TRUE(game.RunUntil(available, 181));
        claim();
    }
    EXPECT_EQ(game.Balance("coins"), 300);
    // Three claims of 100 coins used up the day's quantity, so even 200 seconds, longer than a
    // cooldown, bring nothing back.
    EXPECT_FALSE(game.RunUntil(available, 200));

    // Setting the clock back does not renew the gift. Going four days forward from there lands one
    // day after the claims, and that does.
    RestartOn(game.calendar.now.AddDays(-3));
    EXPECT_FALSE(available());
    RestartOn(game.calendar.now.AddDays(4));
    EXPECT_TRUE(available());
}

TEST_F(Shop, TheHelpButtonListsTheLockedSkinsWithEqualChances)
{
    Start();
    const auto& legendary = game.Get<ISkinsRegistry>().RarityMap().Get(Rarity::LEGENDARY);
    // Unlocking from index 3 onwards leaves three skins locked, and 100 / 3 gives the 33.33% shown
    // below.
    for (std::size_t i = 3; i < legendary.size(); ++i)
        game.Send(UnlockSkinCommand{legendary[i]->ID});
    game.Send(OpenPurchaseCommand{"box_legendary"});
    game.Click("Big Frame/Help");
    EXPECT_EQ(game.TextOf("UI Chance Screen/Group"), "Chance: 33.33%");
    game.Click("UI Chance Screen/Close");
    // Once the chance screen is closed, nothing may be left covering the button beneath it.
    EXPECT_TRUE(IsReachable(game, game.Find("Big Frame/Buy")));
}

TEST_F(Shop, AnOldPriceIsWorkedBackFromTheDiscountAndHalvesGoToTheEvenNumber)
{
    Start();
    const auto& prices = game.Get<Services::IStorePrices>();
    // The columns are price, discount in percent and old price, where old = price / (1 - discount
    // / 100). 100 at 15% gives 117.6 and so 118; 12 at 4% gives 12.5 and goes down to 12, while 36
    // at 4% gives 37.5 and goes up to 38.
    const int cases[][3] = {{90, 10, 100}, {100, 15, 118}, {12, 4, 12}, {36, 4, 38}};
    for (const auto& [price, discount, old] : cases)
    {
        const Purchase offer{.mode = PurchaseMode::CURRENCY,
                             .priceCurrency = "gems",
                             .price = price,
                             .baseVisual = BasePurchaseVisual{.discountPercentage = discount}};
        EXPECT_EQ(PriceTexts::OldPrice(offer, prices), fmt::format("<sprite name=\"gems\"> {}", old));
    }
    // The starter pack's old price carries no currency sprite, unlike the gem offers above.
    EXPECT_EQ(PriceTexts::OldPrice(*game.Get<ShopRegistry>().FindPurchase("starter_pack"), prices), "9.99");
}
