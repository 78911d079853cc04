/*
 * Follows a daily bonus claim from the press to the updated coin counter, once for either button.
 * The reward is first shown in a celebration while the screen stays open; then the screen closes
 * and the counter climbs from its old text to the new balance.
 */
#include "engine/Canvas/Graphics/Text.h"
#include "engine/Scene/Object.h"
#include "framework/DailyBonus/Logic/IDailyBonusService.h"
#include "framework/UI/ScreenIds.h"
#include "tests/game/support/Game.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Korvane;
using namespace Testing;

namespace
{

/// The parameter is what the player presses: the claim button, or the pop-up's close button, which claims too.
class DailyBonusClaim : public testing::TestWithParam<const char*>
{
};

} // namespace

TEST_P(DailyBonusClaim, TheDaysRewardHasItsMomentAndTheBalanceCountsUpToIt)
{
    // Start is held back so that the bonus request is already set when the game starts.
    Game game({.start = false});
    game.asksForDailyBonus = true;
    game.Start();
    if (game.TryFind("Skip Cutscene"))
        game.Click("Skip Cutscene");
    ASSERT_TRUE(game.RunUntil([&] { return game.IsOpen(ScreenIds::DailyBonus); }, 10));
    const Reward& reward = *game.Get<IDailyBonusService>().GetBonusByDay(1)->Rewards.front();
    const std::string before = std::to_string(game.Balance("coins"));

    game.Click(GetParam());
    game.Run(0.5f);
    ASSERT_TRUE(game.IsOpen(ScreenIds::DailyBonus)) << "Claim does not drop the player back at once";
    EXPECT_EQ(game.Find("Celebration/Won").Children().front()->Find("Amount")->Require<Text>().GetText(),
              reward.AmountText());

    ASSERT_TRUE(game.RunUntil([&] { return !game.IsOpen(ScreenIds::DailyBonus); }, 3));
    // The balance already holds the reward here while the label still shows the old text, so the
    // two are checked separately.
    const std::int64_t balance = game.Balance("coins");
    EXPECT_EQ(game.TextOf("Coins/Amount"), before) << "the counter starts from what it showed";
    ASSERT_TRUE(game.RunUntil([&] { return game.TextOf("Coins/Amount") == std::to_string(balance); }, 3));
    EXPECT_NE(before, std::to_string(balance));
}

// The test name is chosen by index, as GoogleTest names cannot hold the spaces and slashes of
// these object paths.
INSTANTIATE_TEST_SUITE_P(, DailyBonusClaim, testing::Values("Claim", "UI Daily Bonus Screen/Panel/Close"),
                         [](const auto& info) { return info.index == 0 ? "ByClaim" : "ByClose"; });
