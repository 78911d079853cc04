/*
 * Checks what a player gets for an ad or a token, and when an interstitial may interrupt. The
 * RunRewards tests run twice, once per way of paying: the fixture configures and starts a short
 * run, each test brings the game to an offer, and Pay settles it and checks what it cost. The
 * interstitial test instead counts countdown screens through a run and on the return to the hub.
 */
#include "engine/Character/CharacterActor.h"
#include "framework/Ads/Data/AdsModel.h"
#include "framework/Currency/Commands/CurrencyCommands.h"
#include "framework/UI/IUIService.h"
#include "game/Big Checkpoint/BigCheckpoint.h"
#include "game/Level/ParkourLevelModel.h"
#include "game/Player/ParkourPlayer.h"
#include "tests/game/support/Autopilot.h"

#include <gtest/gtest.h>

namespace Tamberlo
{
namespace
{

using namespace Engine;
using namespace Korvane;
using namespace Testing;

/// The parameter says whether the player pays with a token instead of watching.
class RunRewards : public testing::TestWithParam<bool>
{
protected:
    RunRewards()
    {
        ConfigureRun(game, R"({"partElementsCount": 2, "stageCompletedRewards": [
            {"kind": "CurrencyReward", "id": "stage_gems", "currencyId": "gems", "amount": 5}]})");
        game.Start();
        // Tokens are given in the ad case too, so that Pay can show that watching takes none: 3
        // stay 3, while a ticket leaves 2.
        game.Send(AddCurrencyCommand{"skip_ad", 3, "test"});
    }

    void Pay()
    {
        const std::int64_t tokens = game.Balance("skip_ad");
        GetParam() ? game.Click("Use Ticket") : game.WatchAd();
        EXPECT_EQ(tokens - game.Balance("skip_ad"), GetParam() ? 1 : 0);
        EXPECT_EQ(game.Get<AdsModel>().RewardedShowedCount.Value(), GetParam() ? 0 : 1);
        EXPECT_FALSE(game.Get<IUIService>().IsScreenOpened().Value());
    }

    Game game{{.mobile = true, .start = false}};
};

TEST_P(RunRewards, SkippingAFailedElementLeadsOnFromTheNextCheckpoint)
{
    Autopilot pilot(game);
    PlayerOf(game).actor->Teleport(PlayerOf(game).actor->Position() + Vec3{100, 0, 0});
    ASSERT_TRUE(game.RunUntil([&] { return game.IsOpen(ScreenIds::ParkourFailedPopup); }, 30));
    game.Click("Failed Screen/Skip");
    game.Click("UI Rewarded Ad Screen/Close");
    // Closing the offer unpaid must not move the player on, and the skip must still be on offer
    // afterwards.
    EXPECT_EQ(LevelOf(game).CurrentCheckpointIndex.Value(), 0);

    game.Click("Failed Screen/Skip");
    Pay();
    EXPECT_EQ(LevelOf(game).CurrentCheckpointIndex.Value(), 1);
    TakeControl(game);
    EXPECT_TRUE(pilot.CrossElement());
}

TEST_P(RunRewards, TheVictoryRewardIsDoubled)
{
    ASSERT_TRUE(Autopilot(game).RunToFinish());
    game.Run(4);
    // Read after the wait and before the click, so the difference is what the claim itself brings:
    // the configured 5 gems twice, 10.
    const std::int64_t gems = game.Balance("gems");
    game.Click("Victory Screen/Double");
    Pay();

    EXPECT_EQ(game.Balance("gems") - gems, 10);
}

INSTANTIATE_TEST_SUITE_P(ByAdAndByToken, RunRewards, testing::Bool());

TEST(RunInterstitials, NoneComesInMidRunHoweverLongItTakesButOneOnReturningToTheHub)
{
    Game game({.mobile = true, .start = false});
    ConfigureRun(game, R"({"partElementsCount": 2})");
    game.Start();
    Autopilot pilot(game);
    int countdowns = 0;
    const Subscription counting =
        game.Get<IUIService>().GetScreen(ScreenIds::AdsCountdown).OnOpened.Subscribe([&] { ++countdowns; });
    game.Run(120);
    ASSERT_TRUE(pilot.RunToFinish());
    game.Get<IUIService>().CloseAllNonHUDScreens();
    EXPECT_EQ(countdowns, 0);

    // The cast to a reference throws if the run did not end on a BigCheckpoint, which fails the
    // test.
    dynamic_cast<BigCheckpoint&>(CurrentCheckpointOf(game)).ReturnOnHub();
    EXPECT_EQ(countdowns, 1);
}

} // namespace
} // namespace Tamberlo
