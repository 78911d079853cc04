/*
 * Plays rewarded and interstitial ads in a whole game, from the command that asks for one to the
 * payment, the failure action, the held clock and the screens that follow. The fixture builds the
 * game without starting it, because configuration and house ads have to be in place as assets
 * before Start. Tests then send requests, let time pass, and press buttons or raise the ad unit's
 * events themselves. Two counters record how often the reward and failure actions ran.
 */
#include "engine/Scene/Object.h"
#include "framework/Ads/Commands/AdCommands.h"
#include "framework/Ads/Data/AdsModel.h"
#include "framework/Ads/Logic/AdsServiceEditor.h"
#include "framework/Currency/Commands/CurrencyCommands.h"
#include "framework/Infrastructure/Configuration.h"
#include "framework/Pause/PauseService.h"
#include "framework/Purchases/Commands/PurchaseCommands.h"
#include "framework/Shop/Commands/ShopCommands.h"
#include "framework/Shop/Logic/ShopRegistry.h"
#include "framework/UI/IUIService.h"
#include "services/Ads/IAdMediation.h"
#include "tests/game/support/AnalyticEvents.h"
#include "tests/game/support/Autopilot.h"
#include "tests/game/support/Game.h"

#include <gmock/gmock.h>

namespace Korvane
{
namespace
{

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class Ads : public testing::Test
{
protected:
    Ads() { ConfigureRun(game, R"({"startCutsceneActive": false})"); }

    void Start(std::string_view configuration = "{}")
    {
        game.AddAsset("Configuration/Ads Configuration.json", configuration);
        game.Start();
        game.Get<IUIService>().CloseAllNonHUDScreens();
    }

    bool RequestRewarded(bool canBeSkipped, bool hasBaseReward = true)
    {
        // The actions count instead of setting a flag, so that a reward paid twice does not pass
        // for one paid once.
        return game.Send(RequestRewardedCommand{"gift", hasBaseReward, canBeSkipped,
                                                Callback::Lasting([this] { ++paid; }),
                                                Callback::Lasting([this] { ++failed; })});
    }

    // The time is a reading of the game's clock and not a delay, so 0 asks for no waiting. The
    // result tells whether the request was accepted.
    bool RequestInterAt(double time, const char* placement = "HERE")
    {
        game.RunUntil([&] { return game.Get<Time>().now >= time; }, 100);
        return game.Send(RequestInterstitialCommand{placement});
    }

    Services::IAdUnit& Rewarded() { return game.Get<Services::IAdMediation>().Rewarded(); }

    Game game{{.start = false}};
    int paid = 0;
    int failed = 0;
};

TEST_F(Ads, AHouseAdHoldsTheGameForFiveSecondsAndPaysOnceWhenClosed)
{
    Start();
    ASSERT_TRUE(RequestRewarded(false));
    const double heldAt = game.Get<Time>().now;
    game.Run(2);
    // A pause that begins under the ad and ends after it must not leave the game standing.
    game.Get<IPauseService>().Pause();
    // Together with the 2 seconds before, this makes 4.9, just short of the five after which the
    // ad may be closed.
    game.Run(2.9f);
    EXPECT_EQ(game.Get<Time>().now, heldAt);
    EXPECT_FALSE(game.TryFind("Close Ad"));
    EXPECT_EQ(paid, 0);

    game.WatchAd();
    game.Get<IPauseService>().Resume();
    game.Frames(2);
    EXPECT_GT(game.Get<Time>().now, heldAt);
    EXPECT_THAT(JsonEvents(game, "Rewarded"),
                ElementsAre(StartsWith("Rewarded Requested"), StartsWith("Rewarded Viewed")));
    EXPECT_TRUE(Rewarded().IsReady());

    // Events that arrive after the ad is over must neither pay again nor count as a failure.
    Rewarded().OnShown.Emit("house");
    Rewarded().OnShowFailed.Emit("late");
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(failed, 0);
}

TEST_F(Ads, TheActionsOfAnOwnerThatIsGoneWhenTheAdEndsComeToNothing)
{
    Start();
    for (const bool isSkipped : {false, true})
    {
        SCOPED_TRACE(isSkipped);
        // Each round gets a ticket, so that "Use Ticket" can pay in the second one. The first
        // round watches the ad instead.
        game.Send(AddCurrencyCommand{"skip_ad", 1, "test"});
        Engine::Object& owner = game.Spawn(R"({"UIScreen": {}})");
        Component& screen = owner.Require<UIScreen>();
        ASSERT_TRUE(game.Send(RequestRewardedCommand{"gift", false, true, screen.Owned([this] { ++paid; }),
                                                     screen.Owned([this] { ++failed; })}));
        owner.Destroy();
        // Destroy takes effect at the end of the frame, so one has to pass before the owner is
        // really gone and the ad may end.
        game.Frames();
        if (isSkipped)
            game.Click("Use Ticket");
        else
            game.WatchAd();
        game.Frames(2);
        EXPECT_EQ(paid + failed, 0);
    }
}

TEST_F(Ads, AnAdThatCannotBeShownCallsTheFailureActionAlone)
{
    Start();
    // The interstitial asked for first keeps the rewarded ad from being shown.
    game.Get<IAdsService>().ShowInter("HERE", false);
    RequestRewarded(false);
    // A late report of success must not pay for a request that has already failed.
    Rewarded().OnShown.Emit("house");

    EXPECT_EQ(failed, 1);
    EXPECT_EQ(paid, 0);
}

TEST_F(Ads, DisabledRewardedAdsPayWithoutBeingShown)
{
    Start();
    game.Get<AdsModel>().IsRewardedDisabled.Set(true);
    RequestRewarded(false);

    EXPECT_EQ(paid, 1);
    EXPECT_FALSE(game.Get<Time>().held);
}

TEST_F(Ads, ATokenPaysWithoutAnAdAndWithNoneTheShopIsSearched)
{
    struct : ICommandHandler<OpenShopWithSearchCommand>
    {
        // Keeps the tags for the test and reports success only if there were some.
        bool Handle(const OpenShopWithSearchCommand& command) override { return !(tags = command.SearchTags).empty(); }
        std::vector<std::string> tags;
    } shop;
    Start();
    game.Get<ICommandProcessor>().RegisterHandler<OpenShopWithSearchCommand>(shop);
    game.Send(AddCurrencyCommand{"skip_ad", 1, "test"});

    for (int attempt = 0; attempt < 2; ++attempt)
    {
        // In the second round this shows that the first, which had a ticket to spend, did not turn
        // to the shop. The second finds a balance of 0, so the payment count stays at 1 and the
        // search tags arrive.
        EXPECT_THAT(shop.tags, IsEmpty());
        RequestRewarded(true);
        game.Click("Use Ticket");
        EXPECT_EQ(paid, 1);
        EXPECT_EQ(game.Balance("skip_ad"), 0);
    }
    EXPECT_THAT(shop.tags, ElementsAre("CURRENCY", "skip_ad"));
    EXPECT_THAT(JsonEvents(game, "Rewarded"), IsEmpty());
    EXPECT_EQ(failed, 0);
}

TEST_F(Ads, FailedLoadsAreRetriedEverMoreSlowlyUntilOneIsReady)
{
    // With no house ads to show, loading keeps failing, which is what the test needs to watch.
    game.AddAsset("Ads/House Ads.json", "[]");
    game.frameSeconds = 0.05;
    Start();
    std::vector<long> delays;
    std::optional<double> last;
    const Subscription watching = Rewarded().OnLoadFailed.Subscribe(
        [&]
        {
            // The first failure has nothing before it to measure from, so seven failures make six
            // delays.
            if (const auto before = std::exchange(last, game.Get<Time>().now))
                delays.push_back(std::lround(*last - *before));
        });
    game.RunUntil([&] { return delays.size() == 6; }, 200);
    // The wait doubles from one failure to the next until it reaches 64 seconds and then stays
    // there.
    EXPECT_THAT(delays, ElementsAre(4, 8, 16, 32, 64, 64));

    // A ready ad sets the wait back to its start. After the failure raised here, the retry fails 2
    // seconds later, and the one after that would come too late for the 3 seconds run.
    Rewarded().OnReady.Emit();
    Rewarded().OnLoadFailed.Emit("again");
    game.Run(3);
    EXPECT_EQ(delays.back(), 2);
}

TEST_F(Ads, WithNoAdReadyThePlayerIsConsoledAtMostOnceAMinute)
{
    game.AddAsset("Ads/House Ads.json", "[]");
    game.frameSeconds = 0.05;
    Start();
    const std::int64_t gems = game.Balance("gems");
    const struct
    {
        float after;
        bool hasBaseReward, opens;
        int gained;
    } requests[] = {{30, true, false, 0}, {31, true, true, 8}, {30, true, false, 8}, {31, false, true, 8}};
    // Requests come at about 30, 61, 91 and 122 seconds. The first is too early even though nobody
    // was consoled before, and the third comes only 30 seconds after the second. The last opens
    // the screen but has no base reward, so the gain, a running total, stays at 8.
    for (const auto& request : requests)
    {
        game.Run(request.after);
        EXPECT_FALSE(RequestRewarded(true, request.hasBaseReward));
        EXPECT_EQ(game.IsOpen(ScreenIds::AdsFailed), request.opens);
        EXPECT_EQ(game.Balance("gems") - gems, request.gained);
    }
    EXPECT_FALSE(game.TryFind("Consolation"));
    EXPECT_EQ(paid + failed, 0);
}

TEST_F(Ads, AnInterstitialNeedsItsPlacementAndItsCooldownAndOnlyTheFirstBringsTheStarterPack)
{
    Start(R"({"interDelay": 3, "interCooldown": 30, "allowedInters": ["HERE"]})");
    // A bare screen is registered under the starter pack's id so that its opening can be observed.
    game.Get<IUIService>().RegisterScreen(game.Spawn(R"({"UIScreen": {}})").Require<UIScreen>(),
                                          ScreenIds::AdsStarterPack, 1);
    // The 30 seconds of cooldown also count from the start of the game, so 10 is too early. At 39
    // the time is right, but placements are compared with their case.
    EXPECT_FALSE(RequestInterAt(10));
    EXPECT_FALSE(RequestInterAt(39, "here"));
    ASSERT_TRUE(RequestInterAt(40));
    game.Run(2.9f);
    EXPECT_EQ(game.TextOf("UI Ads Countdown Screen/Seconds"), "1");
    EXPECT_FALSE(game.Get<Time>().held);
    game.WatchAd();
    game.Run(0.5f);
    EXPECT_TRUE(game.IsOpen(ScreenIds::AdsStarterPack));
    game.Get<IUIService>().CloseAllNonHUDScreens();
    // Only 29 seconds after the request accepted at 40, so the cooldown still refuses it.
    EXPECT_FALSE(RequestInterAt(69));
    game.Get<AdsModel>().IsInterDisabled.Set(true);
    EXPECT_FALSE(RequestInterAt(71));
    game.Get<AdsModel>().IsInterDisabled.Set(false);

    game.Restart();
    game.Get<IUIService>().CloseAllNonHUDScreens();
    // The flag gets the request past the cooldown, which refused one soon after the start above.
    ASSERT_TRUE(game.Send(RequestInterstitialCommand{"HERE", true}));
    game.WatchAd();
    game.Run(0.5f);
    EXPECT_FALSE(game.Get<IUIService>().IsScreenOpened().Value());
    // The total is kept across the restart and the session count begins again. The starter pack
    // does not come back, as this is no longer the first ad.
    EXPECT_EQ(game.Get<AdsModel>().InterShowedCount.Value(), 2);
    EXPECT_EQ(game.Get<AdsModel>().InterShowedSessionCount.Value(), 1);
}

TEST_F(Ads, TheCountdownsOwnCloseBringsNoFurtherInterstitial)
{
    for (const int delay : {0, 3, 6})
    {
        game.AddAsset("Configuration/Ads Configuration.json",
                      fmt::format(R"({{"interDelay": {}, "allowedInters": ["UI_CLOSE"]}})", delay));
        game.Start();
        // Marks the first ad as already seen, so that no starter pack opens after this one.
        game.Get<ISavingService>().SetBool(AdsModel::FirstAdKey, true);
        // Closing a screen is itself an occasion for an interstitial under UI_CLOSE. The switch
        // keeps these closes from starting one before the test does.
        game.Get<AdsModel>().IsInterDisabled.Set(true);
        game.Get<IUIService>().CloseAllNonHUDScreens();
        game.Get<AdsModel>().IsInterDisabled.Set(false);

        ASSERT_TRUE(RequestInterAt(0, "UI_CLOSE"));
        // One request is already under way, so a second is refused.
        EXPECT_FALSE(RequestInterAt(0, "UI_CLOSE"));
        game.WatchAd();
        // The clock is held while an ad is up, so if it is never held again, closing the countdown
        // brought no second ad.
        EXPECT_FALSE(game.RunUntil([&] { return game.Get<Time>().held; })) << delay;
        EXPECT_TRUE(RequestInterAt(0, "UI_CLOSE"));
        game.Quit();
    }
}

TEST_F(Ads, NoAdsBoughtDuringTheCountdownStopsItsInterstitial)
{
    Start(R"({"interDelay": 3, "allowedInters": ["HERE"]})");
    game.Get<ISavingService>().SetBool(AdsModel::FirstAdKey, true);
    ASSERT_TRUE(RequestInterAt(0));
    game.Run(1);
    game.Send(ConsumePurchaseCommand{*game.Get<ShopRegistry>().FindPurchase("no_ads")});
    game.Get<IUIService>().CloseAllNonHUDScreens();

    // The purchase came one second into a countdown of three, so five more seconds are enough for
    // the ad to appear if it were still due.
    EXPECT_FALSE(game.RunUntil([&] { return game.Get<Time>().held; }, 5));
    EXPECT_EQ(game.Get<AdsModel>().InterShowedCount.Value(), 0);
}

TEST_F(Ads, TheEditorsServiceCountsEachAdAtOnce)
{
    Start(R"({"interCooldown": 30})");
    AdsModel& model = game.Get<AdsModel>();
    AdsServiceEditor editor(game.Get<ILoggingService>(), game.Get<IConfigurationProvider>(), model,
                            game.Get<ISavingService>(), game.Get<AdPublishers>(), game.Get<Time>(), game.Get<Device>());
    // Refused by the cooldown, as the game has only just started. The next call ignores the
    // cooldown, which is why the count ends at 1.
    editor.ShowInter("HERE", false);
    editor.ShowInter("HERE", true);
    editor.ShowRewarded("gift", [this] { ++paid; }, {});

    EXPECT_EQ(model.InterShowedCount.Value(), 1);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(game.Get<ISavingService>().TryGetBool(AdsModel::FirstAdKey), true);
}

} // namespace
} // namespace Korvane
