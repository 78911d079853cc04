/*
 * Plays one long scripted session through the hub, shop, run and finish, then a chain offer over
 * several days, and compares what happened with fixed lists. Subscriptions collect the screens
 * that open, while the analytics outboxes are read back from the game's storage as sets of event
 * names. The steps build on each other: currency is granted before it is spent, and screens are
 * closed before the pilot walks on. A step moved or dropped can therefore make a later click or
 * the final comparison fail.
 */
#include "engine/Assets/Assets.h"
#include "engine/Character/CharacterActor.h"
#include "engine/Device/IStorage.h"
#include "framework/Currency/Commands/CurrencyCommands.h"
#include "framework/Shop/Commands/ShopCommands.h"
#include "framework/UI/IUIService.h"
#include "game/Level/LevelCheckpoint.h"
#include "game/Player/ParkourPlayer.h"
#include "services/Analytics/FlatAnalyticsClient.h"
#include "services/Analytics/JsonAnalyticsClient.h"
#include "tests/game/support/Autopilot.h"
#include "tests/support/Pointing.h"

#include <gmock/gmock.h>

#include <set>
#include <sstream>

namespace Tamberlo
{
namespace
{

using namespace Engine;
using namespace Korvane;
using namespace Testing;

// Reads an outbox as one JSON document per line and keeps the distinct event names. A missing
// outbox gives an empty set, and a line without an "event" key adds nothing.
std::set<std::string> EventNames(Game& game, const char* outbox)
{
    std::set<std::string> names;
    std::istringstream lines(game.Get<IStorage>().Read(outbox).value_or(""));
    for (std::string line; std::getline(lines, line);)
        if (const Json event = Json::Parse(line); const Json* name = event.Find("event"))
            names.insert(name->AsString());
    return names;
}

// Children are counted from zero, so child 1 is the second. The half second before the lookup lets
// the screen settle. Without a part the child itself is clicked; parent, child and part must
// exist, as the results are used unchecked.
void ClickChild(Game& game, std::string_view parent, std::size_t child, std::string_view part = {})
{
    game.Run(0.5f);
    Object& item = *game.Find(parent).Children()[child];
    Click(game, part.empty() ? item : *item.Find(part));
}

/// Closes screens until none opens again in their place.
void CloseAll(Game& game)
{
    IUIService& ui = game.Get<IUIService>();
    // The first round runs even if nothing is open yet, so a screen that is about to appear gets
    // its second to do so. Five rounds are the limit, so screens that keep opening cannot hang the
    // test.
    for (int round = 0; round < 5 && (ui.IsScreenOpened().Value() || round == 0); ++round)
    {
        ui.CloseAllNonHUDScreens();
        game.Run(1);
    }
}

TEST(PlaySession, AWeekOfPlayOpensEveryScreenAndReachesBothServicesWithEveryKindOfEvent)
{
    Game game({.mobile = true, .start = false, .asksQuestions = true});
    game.asksForDailyBonus = true;
    ConfigureRun(game, R"({"partElementsCount": 3})");
    // The wheel's shipped document is kept but for its cooldown, and is put in place before Launch
    // so that the game starts with it.
    Json wheel = game.Get<Assets>().ReadJson("Configuration/Roulette Configuration");
    wheel["cooldown"] = 0;
    game.AddAsset("Configuration/Roulette Configuration.json", wheel.Dump());
    game.Launch();
    // Launch and Start are separate here because the question must be accepted in between.
    ASSERT_TRUE(game.RunUntil([&] { return game.TryFind("Accept"); }, 30));
    game.Click("Accept");
    game.Start();
    // The failed-ad screen needs an ad that cannot be shown, and a house ad always can.
    const char* const screens[] = {"SHOP",        "SKIN_SELECTOR", "SKIN_RECEIVED",    "ROULETTE",
                                   "CHANCES",     "ADS_COUNTDOWN", "ADS_STARTER_PACK", "DAILY_BONUS",
                                   "RATE_SCREEN", "REWARDED_AD",   "CHAIN_OFFERS"};
    std::set<std::string> opened;
    Subscriptions watching;
    for (const char* id : screens)
    {
        // A screen that opened before this loop sends no further event for it, so the ones already
        // open are counted by hand.
        if (game.IsOpen(id))
            opened.insert(id);
        // The set is captured by reference and the id by value, since the loop variable changes
        // with every turn.
        watching += game.Get<IUIService>().GetScreen(id).OnOpened.Subscribe([&opened, id] { opened.insert(id); });
    }

    // The pilot skips the cut-scene and closes the day's bonus, which takes it.
    Autopilot pilot(game);

    // The hub: its present, a skin stand, the rent stand and the wheel.
    Object& present = game.Find("Hub/Present");
    // Read before the walk, so that it does not depend on the present still being there once the
    // player has reached it.
    const Vec3 landing = present.Find("Landing")->Position();
    pilot.WalkTo(present.Position());
    game.Run(1);
    pilot.WalkTo(landing);

    game.Send(AddCurrencyCommand{"coins", 5000, "test"});
    game.Send(AddCurrencyCommand{"gems", 100, "test"});
    pilot.WalkTo(game.Find("Stand 1").Position(), 4);
    game.Click("Buy Skin");
    CloseAll(game);
    pilot.WalkTo(game.Find("Rent Stand").Position(), 4);
    game.WatchAd();
    // The first ad watched brings the question whether the game is liked.
    ASSERT_TRUE(game.IsOpen(ScreenIds::RateScreen));
    game.Click("Star 3");
    CloseAll(game);

    pilot.WalkTo(game.Find("Wheel Stand").Position(), 4);
    game.Click("Wheel Frame/Spin");
    game.WatchAd();
    game.Click("UI Roulette Screen/Spin");
    ASSERT_TRUE(game.RunUntil([&] { return !game.TryFind("Spinning"); }, 20));
    game.Click("UI Roulette Screen/Chances");
    CloseAll(game);
    game.Click("Skins Button");
    CloseAll(game);

    // The shop: a card bought with gems, a free gift, a pack from the HUD and the chain offer.
    game.Click("Shop Button");
    ClickChild(game, "Tabs", 1);
    ClickChild(game, "List/Content", 1, "Buy");
    game.Send(OpenShopGroupCommand{"currency"});
    game.Click("Gift/Claim");
    game.WatchAd();
    CloseAll(game);
    game.Run(8);
    // Takes the first pack that can be reached on screen and leaves the loop at once, because the
    // click may change the list being walked.
    for (Object* pack : game.Find("Packs/Content").Children())
        if (IsReachable(game, *pack))
        {
            Click(game, *pack);
            break;
        }
    CloseAll(game);
    game.Click("Chain Button");
    game.Click("UI Chain Offer Screen/Watch");
    game.WatchAd();
    CloseAll(game);

    // The run: a checkpoint, a fall that glides and fails, a skip, the finish and back to the hub.
    pilot.WalkTo({0, 0, 8});
    // The skip further down needs a failed element, and the fall comes after checkpoint 1 so that
    // an activated checkpoint lies behind it.
    ASSERT_TRUE(pilot.RunTo(1));
    ASSERT_TRUE(pilot.FallOff());
    game.Click("Failed Screen/Skip");
    game.WatchAd();
    TakeControl(game);
    ASSERT_TRUE(pilot.RunToFinish());
    ASSERT_TRUE(game.RunUntil([&] { return game.IsOpen(ScreenIds::ParkourVictoryPopup); }, 20));
    game.Run(3);
    game.Click("Victory Screen/Claim");
    game.Run(1);

    // Back in the hub the first interstitial comes, and the starter pack after it.
    game.Run(120);
    pilot.WalkTo(game.Find("Finish/Portal").Position());
    ASSERT_TRUE(game.RunUntil([&] { return game.TryFind("Close Ad"); }, 20));
    game.Click("Close Ad");
    ASSERT_TRUE(game.RunUntil([&] { return game.IsOpen(ScreenIds::AdsStarterPack); }, 20));
    game.Click("UI Starter Pack Screen/Buy");
    CloseAll(game);

    // From here on further openings no longer count: the set is compared as the first day left it.
    // The comparison is exact, so a listed screen that did not open shows up by name.
    watching.Clear();
    EXPECT_EQ(opened, std::set<std::string>(std::begin(screens), std::end(screens)));

    // The chain offer, a step a day until it is whole.
    for (int day = 0;
         day < 8 && !EventNames(game, Services::JsonAnalyticsClient::FileName).count("Chain Offer Completed"); ++day)
    {
        // The calendar moves while the game is shut, so the next start finds a new day.
        game.Quit();
        game.calendar.now = game.calendar.now.AddDays(1);
        game.Start();
        TakeControl(game);
        CloseAll(game);
        game.Click("Chain Button");
        game.Click("UI Chain Offer Screen/Watch");
        game.WatchAd();
        CloseAll(game);
    }

    const std::set<std::string> expected = {"Initialization Progression",
                                            "Initialization End",
                                            "Initialization GPDR",
                                            "Initialization Cloud",
                                            "Initialization Ads",
                                            "Cutscene Progression",
                                            "Level Progression",
                                            "Element Progression",
                                            "Checkpoint Activated",
                                            "Element Skipped",
                                            "Element Failed",
                                            "Showroom Progression",
                                            "Glider Mini Game Progression",
                                            "Skin Progression",
                                            "Skin Collection",
                                            "Hub Skin Purchased",
                                            "Reward Received",
                                            "Purchase Requested",
                                            "Purchase Completed",
                                            "Shop Group Viewed",
                                            "Purchase Viewed",
                                            "Purchase HUD Clicked",
                                            "Shop Gift Claimed",
                                            "Chain Offer Viewed",
                                            "Chain Offer Completed",
                                            "Rate",
                                            "Inter Requested",
                                            "Inter Viewed",
                                            "Rewarded Requested",
                                            "Rewarded Viewed"};
    // Both services must report the same names, except that each has its own for currency. Those
    // are taken out first, and erase returning 1 proves that they were there.
    std::set<std::string> json = EventNames(game, Services::JsonAnalyticsClient::FileName);
    std::set<std::string> flat = EventNames(game, Services::FlatAnalyticsClient::FileName);
    for (const char* currency : {"Currency Received", "Currency Spend"})
        EXPECT_EQ(json.erase(currency), 1u) << currency;
    for (const char* currency : {"earn_virtual_currency", "spend_virtual_currency"})
        EXPECT_EQ(flat.erase(currency), 1u) << currency;
    // ContainerEq lists the missing and the unexpected names, which a plain comparison of two long
    // sets would leave to the reader.
    EXPECT_THAT(json, testing::ContainerEq(expected));
    EXPECT_THAT(flat, testing::ContainerEq(expected));
}

} // namespace
} // namespace Tamberlo
