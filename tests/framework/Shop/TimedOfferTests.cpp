/*
 * Plays a whole game through its buttons and restarts to test what the shop gives by date or by
 * luck: daily bonuses, gifts, chain offers and the prize wheel. The helpers of TimedOffers read
 * back what was logged, saved and drawn, and the tests compare these with each other. A restart on
 * another date moves the calendar, while running the game lets a wheel turn or a counter catch up.
 * The wheel has to be configured before the game starts, so the StartWith helpers do both.
 */
#include "engine/Canvas/Graphics/Image.h"
#include "engine/Canvas/Graphics/Text.h"
#include "engine/Scene/Object.h"
#include "framework/Ads/Commands/AdCommands.h"
#include "framework/ChainOffers/Commands/ClaimChainOfferCommand.h"
#include "framework/ChainOffers/Logic/IChainOffersService.h"
#include "framework/Currency/Commands/CurrencyCommands.h"
#include "framework/Saving/ISavingService.h"
#include "framework/Shop/Commands/ClaimShopGiftCommand.h"
#include "tests/framework/Shop/ShopFixture.h"
#include "tests/game/support/AnalyticEvents.h"
#include "tests/game/support/Game.h"
#include "tests/support/ScopedEnvironment.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Korvane;
using namespace Testing;
using testing::ElementsAre;

namespace
{

// Holds no data of its own: each helper asks the running game afresh, so its answers stay right
// across restarts.
struct TimedOffers : ShopFixture
{
    /// The ids of the rewards that have come from sources so named, over all launches.
    std::vector<std::string> Received(std::string_view source)
    {
        // The id is the key of the first member of the event's JSON, which begins at the first
        // brace. The source is sought in the whole text of the event, so it must be a name that no
        // other reward's event contains.
        std::vector<std::string> ids;
        for (const std::string& event : JsonEvents(game, "Reward Received"))
            if (event.find(source) != std::string::npos)
                ids.push_back(Json::Parse(event.substr(event.find('{'))).AsObject().front().first);
        return ids;
    }

    // The index counts from zero: once the reward sunrise_1 is taken, this reads "sunrise 1".
    std::string Chain()
    {
        const IChainOffersService& chains = game.Get<IChainOffersService>();
        return fmt::format("{} {}", chains.GetCurrentChain().id, chains.GetCurrentChainIndex());
    }

    void DismissSkin()
    {
        if (game.IsOpen(ScreenIds::SkinReceived))
            game.Get<IUIService>().GetScreen(ScreenIds::SkinReceived).Close();
    }

    /// A wheel that is always ready and always gives the same skin, open.
    void StartWithSkinOnWheel()
    {
        // With one sector the draw has no choice. This text is not a format string, so its braces
        // stand single, unlike those in StartWithWheel.
        Configure("Configuration/Roulette Configuration", R"({"cooldown": 0, "Pieces": [{"Chance": 1, "reward":
            {"kind": "SkinReward", "id": "wheel_glasses", "SkinGuid": "glasses_star", "rarity": "EPIC"}}]})");
        Start();
        game.Get<IUIService>().OpenScreen(ScreenIds::Roulette);
    }

    /// A wheel that is always ready, whose sector n gives n + 1 coins.
    void StartWithWheel(std::initializer_list<int> chances)
    {
        // The amount is also the reward's id and the sector's text, so an id from Received can be
        // compared directly with what the wheel shows. The size is read before the piece is added:
        // three chances give 1, 2 and 3 coins.
        std::vector<std::string> pieces;
        for (const int chance : chances)
            pieces.push_back(fmt::format(R"({{"Chance": {0}, "reward": {{"kind": "CurrencyReward", "id": "{1}",
                "currencyId": "coins", "amount": {1}, "amountText": "{1}"}}}})",
                                         chance, pieces.size() + 1));
        Configure("Configuration/Roulette Configuration",
                  fmt::format(R"({{"cooldown": 0, "Pieces": [{}]}})", fmt::join(pieces, ",")));
        Start();
    }

    // Judges by where the icons are drawn and not by what was chosen, so a wheel that stops at the
    // wrong angle is caught. The roulette screen must be open and have at least one piece.
    std::string UnderThePointer()
    {
        const Vec2 pointer = CenterOf(game.Find("UI Roulette Screen/Pointer"));
        const auto pieces = game.Find("UI Roulette Screen/Pieces").Children();
        const auto distance = [&](Object* piece) { return glm::distance(CenterOf(*piece->Find("Icon")), pointer); };
        const Object* nearest = *std::min_element(pieces.begin(), pieces.end(),
                                                  [&](auto* a, auto* b) { return distance(a) < distance(b); });
        return nearest->Find("Count")->Require<Text>().GetText();
    }
};

} // namespace

TEST_F(TimedOffers, FifteenDaysOverAMonthsEndGiveEachBonusOnceAndInOrder)
{
    game.asksForDailyBonus = true;
    // Days 0 to 3 fall on 25 to 28 January; the jump below then leads to the 31st, and day 5 is 1
    // February.
    game.calendar.now = DateTime(2025, 1, 25, 23, 30);
    Start();
    std::vector<std::string> claimed, chains;
    for (int day = 0; day < 15; ++day)
    {
        chains.push_back(Chain());
        const std::size_t before = Received("DAILY_BONUS").size();
        game.Click("UI Daily Bonus Screen/Claim");
        game.Get<IUIService>().GetScreen(ScreenIds::DailyBonus).Close();
        const std::vector<std::string> all = Received("DAILY_BONUS");
        // Days 6 and 13, the last of their weeks, log two rewards. The first of the two carries
        // the day's id and is the one kept.
        ASSERT_EQ(all.size() - before, day % 7 == 6 ? 2u : 1u) << "a second close claims nothing";
        claimed.push_back(all[before]);
        DismissSkin();

        // A ticket each day lets the chain move on wherever Skip is offered; otherwise the screen
        // is just closed, so that the day can end.
        Grant("skip_ad", 1);
        game.Click("Chain Button");
        game.TryFind("UI Chain Offer Screen/Skip") ? game.Click("UI Chain Offer Screen/Skip")
                                                   : game.Click("UI Chain Offer Screen/Close");

        const DateTime today = game.calendar.now;
        // The clock goes back forty days and then on to the day after today, so this detour must
        // neither open the bonus nor disturb the order of the later ones.
        if (day == 9)
        {
            RestartOn(today.AddDays(-40));
            EXPECT_FALSE(game.IsOpen(ScreenIds::DailyBonus)) << "with the clock set back";
        }
        // Missing two days must not reset the sequence: the claim after the jump is still
        // week1_day5.
        RestartOn(today.AddDays(day == 3 ? 3 : 1));
    }

    // Two weeks alternate: day 6 gives week1_day7, day 7 gives week2_day1, and day 14 comes round
    // to week1_day1.
    for (int day = 0; day < 15; ++day)
        EXPECT_EQ(claimed[day], fmt::format("week{}_day{}", day / 7 % 2 + 1, day % 7 + 1));
    // Only equal neighbours are dropped, so a chain that came back later would still show up.
    // Fifteen entries shrink to nine.
    chains.erase(std::unique(chains.begin(), chains.end()), chains.end());
    EXPECT_THAT(chains, ElementsAre("sunrise 0", "lagoon 0", "carnival 0", "midnight 0", "midnight 1", "midnight 2",
                                    "midnight 3", "midnight 4", "midnight 5"));
    EXPECT_FALSE(game.Send(ClaimChainOfferCommand()));
}

TEST_F(TimedOffers, AClockSetBackAYearLocksTheDailyBonusAndTheGiftsForThatDayOnly)
{
    game.asksForDailyBonus = true;
    Start();
    // The registry is made anew with each start.
    const auto gift = [&]() -> ShopGift& { return *game.Get<ShopRegistry>().IdShopGiftMap.at("gems"); };
    game.Click("UI Daily Bonus Screen/Claim");
    game.Get<IUIService>().CloseAllNonHUDScreens();
    DismissSkin();
    game.Send(ClaimShopGiftCommand{gift()});
    game.WatchAd();
    ASSERT_FALSE(gift().Available.Value());

    const DateTime played = game.calendar.now;
    // Both stay locked on the date the clock lands on, and open on the next, which is still 364
    // days before the claim. A rule that waited for a date later than the last claim would shut
    // the player out for a year.
    RestartOn(played.AddDays(-365));
    EXPECT_FALSE(game.IsOpen(ScreenIds::DailyBonus));
    EXPECT_FALSE(gift().Available.Value());
    RestartOn(played.AddDays(-364));
    EXPECT_TRUE(game.IsOpen(ScreenIds::DailyBonus));
    EXPECT_TRUE(gift().Available.Value());
}

TEST_F(TimedOffers, TheGiftsCountDownTheHoursThatReallyRemainOnTheDaysThatTheClocksChange)
{
    const ScopedZone berlin("Europe/Berlin");
    game.calendar.followsZone = true;
    // Summer time starts at two in the morning, and ends at three.
    for (const auto& [day, hoursLeft] : {std::pair{DateTime(2025, 3, 30, 1), 22}, {DateTime(2025, 10, 26, 1), 24}})
    {
        // From one in the morning to midnight: the March day has 23 hours, so 22 remain, and the
        // October day has 25, so 24 remain. An ordinary day would leave 23.
        RestartOn(day);
        // Less the few seconds of the start.
        EXPECT_NEAR(game.Get<ITimerService>().GetTimer(TimerIds::GiftsRefresh)->CurrentTime(), hoursLeft * 3600, 60);
    }
    // The game belongs to the fixture and outlives the zone set above, so it is ended while that
    // zone is still in force.
    game.Quit();
}

TEST_F(TimedOffers, AChainRewardTakesAnAdOrATicketAndWithoutOneLeadsToTheShop)
{
    Start();
    game.Click("Chain Button");
    game.Click("UI Chain Offer Screen/Watch");
    game.WatchAd();
    EXPECT_THAT(Received("chain_offer_sunrise"), ElementsAre("sunrise_1"));

    // No ticket was granted in this test, so Skip cannot pay: the index stays at 1.
    game.Click("Chain Button");
    game.Click("UI Chain Offer Screen/Skip");
    EXPECT_EQ(Chain(), "sunrise 1");
    EXPECT_NE(game.TryFind("Three By Two"), nullptr);
}

TEST_F(TimedOffers, ATicketButtonLooksTheSameWhereverATicketCanBeSpent)
{
    Start();
    // Checks that the ad offer and the chain screen draw the same ticket button, and returns its
    // picture. Every screen is closed after each look, so the second call starts as the first did.
    const auto looks = [&]
    {
        game.Send(RequestRewardedCommand{.Id = "test", .CanBeSkipped = true});
        const std::string offer = game.Find("Use Ticket").Require<Image>().GetSprite().Path();
        game.Get<IUIService>().CloseAllNonHUDScreens();
        game.Click("Chain Button");
        const std::string chain = game.Find("UI Chain Offer Screen/Skip").Require<Image>().GetSprite().Path();
        game.Get<IUIService>().CloseAllNonHUDScreens();
        EXPECT_EQ(offer, chain);
        return chain;
    };
    const std::string without = looks();
    game.Send(AddCurrencyCommand{"skip_ad", 1, "test"});
    EXPECT_NE(looks(), without) << "a ticket at hand is seen to be";
}

TEST_F(TimedOffers, AChainThatIsNoLongerConfiguredGivesWayToTheFirst)
{
    Start();
    // The restart keeps the same date, so no new day can account for the change. The saved index
    // must go with the unknown id: 3 becomes 0 and is not carried into the new chain.
    game.Get<ISavingService>().SetString("LAST_CHAIN_OFFER_ID", "withdrawn");
    game.Get<ISavingService>().SetInt("LAST_CHAIN_OFFER_INDEX", 3);
    RestartOn(game.calendar.now);
    EXPECT_EQ(Chain(), "meadow 0");
}

TEST_F(TimedOffers, TheSectorUnderThePointerIsThePrizeScriptedOrDrawn)
{
    // The script's first sector, the fourth, is not on this wheel, and its third can never come up.
    StartWithWheel({50, 50, 0});
    game.Send(OpenShopAdditionalObjectCommand{"WHEEL_OF_FORTUNE"});
    game.Click("Wheel Frame/Spin");
    game.WatchAd();
    for (int spin = 0; spin < 6; ++spin)
    {
        game.Click("UI Roulette Screen/Spin");
        // The tests take the object Spinning as the sign that the wheel turns; what lies under the
        // pointer means nothing until it is gone.
        ASSERT_TRUE(game.RunUntil([&] { return !game.TryFind("Spinning"); }));
        EXPECT_EQ(Received("WHEEL_OF_FORTUNE").at(spin), UnderThePointer());
        // The shine hangs two levels below its sector, hence the climb before looking for the
        // sector's Count.
        const Object& shine = game.Find("UI Roulette Screen/Shine");
        EXPECT_EQ(shine.Parent()->Parent()->Find("Count")->Require<Text>().GetText(), UnderThePointer())
            << "the sector won is the one that shines";
        EXPECT_EQ(game.TextOf("UI Roulette Screen/Prize Pop/Amount"), UnderThePointer());
        for (const Object* piece : game.Find("UI Roulette Screen/Pieces").Children())
            EXPECT_NEAR(piece->Find("Count")->Up().y, 1, 1e-3) << "no amount reads upside down";
    }
    // With even chances for 1 and 2, a drawn spin would miss this half the time; the script
    // decides it.
    EXPECT_EQ(Received("WHEEL_OF_FORTUNE")[1], "2");
    EXPECT_THAT(Received("WHEEL_OF_FORTUNE"), testing::Not(testing::Contains("3")));
}

TEST_F(TimedOffers, TheWheelsOwnBalanceShowsThePrizeOnlyWhenTheWheelStopsOnIt)
{
    StartWithWheel({1, 1, 1, 1});
    game.Get<IUIService>().OpenScreen(ScreenIds::Roulette);
    const std::string before = game.TextOf("UI Roulette Screen/Currency Counter/Amount");
    game.Click("UI Roulette Screen/Spin");
    game.Run(1);
    ASSERT_NE(game.TryFind("Spinning"), nullptr);
    // The chances are equal, yet the sum is fixed: this wheel has the fourth sector that the
    // script starts with, and that is worth 4 coins.
    EXPECT_EQ(game.Balance("coins"), std::stoll(before) + 4) << "the prize is the player's once drawn";
    EXPECT_EQ(game.TextOf("UI Roulette Screen/Currency Counter/Amount"), before)
        << "but is not given away while the wheel turns";

    ASSERT_TRUE(game.RunUntil([&] { return !game.TryFind("Spinning"); }));
    // Gives the counter time to reach the balance after the stop.
    game.Run(2);
    EXPECT_EQ(game.TextOf("UI Roulette Screen/Currency Counter/Amount"), std::to_string(game.Balance("coins")));
}

TEST_F(TimedOffers, ASkinFromTheWheelIsTheirsAtTheDrawButShownOnlyOnceTheWheelHasShownIt)
{
    StartWithSkinOnWheel();
    game.Click("UI Roulette Screen/Spin");
    game.Run(1);
    ASSERT_NE(game.TryFind("Spinning"), nullptr);
    EXPECT_EQ(Received("WHEEL_OF_FORTUNE"), std::vector<std::string>{"wheel_glasses"});
    EXPECT_EQ(game.Get<ISavingService>().TryGetBool("glasses_star_unlocked"), true);
    EXPECT_FALSE(game.IsOpen(ScreenIds::SkinReceived)) << "its screen would give away where the wheel stops";

    ASSERT_TRUE(game.RunUntil([&] { return !game.TryFind("Spinning"); }));
    // Asked as soon as the wheel is seen to stop, with no time run in between; the skin's screen
    // then has five seconds to come.
    EXPECT_FALSE(game.IsOpen(ScreenIds::SkinReceived)) << "the wheel shows its prize first";
    EXPECT_TRUE(game.RunUntil([&] { return game.IsOpen(ScreenIds::SkinReceived); }, 5));
}

TEST_F(TimedOffers, ASkinWonInASpinCutShortIsShownAsTheWheelCloses)
{
    StartWithSkinOnWheel();
    game.Click("UI Roulette Screen/Spin");
    game.Run(1);
    game.Click("UI Roulette Screen/Close");
    EXPECT_TRUE(game.IsOpen(ScreenIds::SkinReceived));
}

TEST_F(TimedOffers, ClosingInMidSpinGivesThePrizeOnce)
{
    StartWithWheel({1, 1, 1, 1});
    game.Get<IUIService>().OpenScreen(ScreenIds::Roulette);
    game.Click("UI Roulette Screen/Spin");
    game.Click("UI Roulette Screen/Close");
    EXPECT_EQ(game.Balance("coins"), 4);

    game.Get<IUIService>().OpenScreen(ScreenIds::Roulette);
    EXPECT_EQ(game.TryFind("Spinning"), nullptr);
    // Time enough for a spin left running to end and pay again, which would make 8.
    game.Run(10);
    EXPECT_EQ(game.Balance("coins"), 4);
}

TEST_F(TimedOffers, AGameClosedInMidSpinKeepsThePrize)
{
    StartWithWheel({1, 1, 1, 1});
    game.Get<IUIService>().OpenScreen(ScreenIds::Roulette);
    game.Click("UI Roulette Screen/Spin");
    game.Run(1);
    game.Restart();
    EXPECT_EQ(game.Balance("coins"), 4);
    // Covers both launches, so a prize given again after the restart would be a second entry here.
    EXPECT_EQ(Received("WHEEL_OF_FORTUNE"), std::vector<std::string>{"4"});
}
