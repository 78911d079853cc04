/*
 * Sends currency and reward commands to a running game and compares the balances and analytics
 * events that result. The wallet test goes from refused spends to saturation at both ends. The
 * reward test gives one object before and after Load to show which of its two definitions is in
 * force.
 */
#include "framework/Currency/Commands/CurrencyCommands.h"
#include "framework/Rewards/Commands/GiveRewardCommand.h"
#include "tests/game/support/AnalyticEvents.h"
#include "tests/game/support/Game.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Korvane;
using namespace Testing;

TEST(Wallet, OnlyWhatTheBalanceCoversIsSpentAndNothingOverflows)
{
    constexpr std::int64_t Most = std::numeric_limits<std::int64_t>::max();
    Game game;
    game.Send(AddCurrencyCommand{"gems", 10, "test"});
    EXPECT_FALSE(game.Send(RemoveCurrencyCommand{"gems", 11, "test"}));
    EXPECT_FALSE(game.Send(RemoveCurrencyCommand{"gems", -5, "test"}));
    EXPECT_FALSE(game.Send(CurrencyExchangeCommand{"gems", 11, "coins", 100, "test"}));
    EXPECT_TRUE(JsonEvents(game, "Currency Spend").empty());

    EXPECT_TRUE(game.Send(CurrencyExchangeCommand{"gems", 10, "coins", Most, "test"}));
    game.Send(AddCurrencyCommand{"coins", 1, "test"});
    // -Most - 1 is the least 64-bit value, computed because its digits cannot be written as one
    // signed literal. The gems stand at 0 here, so the sum would be negative and is held at 0.
    game.Send(AddCurrencyCommand{"gems", -Most - 1, "test"});
    EXPECT_EQ(game.Balance("coins"), Most);
    EXPECT_EQ(game.Balance("gems"), 0);
}

TEST(Rewards, AReplaceableOneHandsOverAtTheNextLoadAndNotBefore)
{
    Game game;
    const Json document = Json::Parse(R"({"kind": "CurrencyReward", "id": "first", "currencyId": "gems", "amount": 100,
        "replaceable": true, "rarity": "EPIC", "ReplaceReward": {"kind": "CurrencyReward", "id": "later", "rarity": 0,
        "currencyId": "gems", "amount": 50, "iconPath": "UI/Sprites/Gem"}})");
    const auto reward = FromJson<std::unique_ptr<Reward>>(document, {.assets = &game.Get<Assets>()});
    reward->Ready(game.App().InnermostScope());
    game.Send(GiveRewardCommand{*reward, "test"});
    game.Send(GiveRewardCommand{*reward, "test"});
    EXPECT_EQ(game.Balance("gems"), 200);

    // Load switches to the definition inside ReplaceReward: two gifts of 100 made 200, and the
    // third adds 50 to make 250. The search amount below still comes from the outer definition.
    reward->Load();
    game.Send(GiveRewardCommand{*reward, "test"});
    EXPECT_EQ(game.Balance("gems"), 250);
    EXPECT_EQ(JsonEvents(game, "Reward Received").back(), R"(Reward Received: {"later":{"test":null}})");
    EXPECT_EQ(reward->GetRarity(), Rarity::COMMON);
    EXPECT_EQ(reward->Icon().Path(), "UI/Sprites/Gem");
    EXPECT_EQ(reward->GetSearchAmount(), 100);
}
