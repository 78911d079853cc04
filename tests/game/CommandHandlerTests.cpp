/*
 * Checks that a running game has a handler for each command listed here, both after the first
 * start and after a restart. Handlers are looked up at run time, so a missing one does not stop
 * the build. UnhandledCommands holds the list and Unhandled turns it into the names of those that
 * nobody handles.
 */
#include "framework/Ads/Commands/AdCommands.h"
#include "framework/ChainOffers/Commands/ClaimChainOfferCommand.h"
#include "framework/Chances/Commands/ChanceCommands.h"
#include "framework/Currency/Commands/CurrencyCommands.h"
#include "framework/DailyBonus/Commands/DailyBonusCommands.h"
#include "framework/Purchases/Commands/PurchaseCommands.h"
#include "framework/Rewards/Commands/GiveRewardCommand.h"
#include "framework/Shop/Commands/ClaimShopGiftCommand.h"
#include "framework/Shop/Commands/ShopCommands.h"
#include "framework/Skins/Commands/DrawCommands.h"
#include "framework/Skins/Commands/NewSkinCommands.h"
#include "framework/Skins/Commands/UnlockCommands.h"
#include "framework/Skins/Commands/WearingCommands.h"
#include "game/Bots/ApplyRandomParkourSkinsCommand.h"
#include "game/Level/Commands/SpawnCurrencyCommand.h"
#include "tests/game/support/Game.h"

#include <gtest/gtest.h>

namespace Tamberlo
{
namespace
{

using namespace Korvane;
using namespace Testing;

// The fold asks for each type in turn from left to right, so the names come out in the order of
// the list. Both branches of the conditional are void, which lets push_back stand as one of them.
template <class... Commands>
std::vector<std::string> Unhandled(ICommandProcessor& processor)
{
    std::vector<std::string> missing;
    ((processor.HasHandler<Commands>() ? void() : missing.push_back(Engine::FullNameOf(Engine::TypeOf<Commands>()))),
     ...);
    return missing;
}

// The list is kept by hand: a new command is not checked until it is added here, while one that is
// removed or renamed stops the build.
std::vector<std::string> UnhandledCommands(Game& game)
{
    return Unhandled<
        AddCurrencyCommand, RemoveCurrencyCommand, CurrencyExchangeCommand, GiveRewardCommand, MakePurchaseCommand,
        ConsumePurchaseCommand, OpenPurchaseCommand, OpenShopAdditionalObjectCommand, OpenShopGroupCommand,
        OpenShopWithSearchCommand, ClaimShopGiftCommand, ShowDailyBonusCommand, ClaimDailyBonusCommand,
        ClaimChainOfferCommand, ShowRouletteChancesCommand, ShowParkourSkinChancesCommand, RequestInterstitialCommand,
        RequestRewardedCommand, ShowRewardedCommand, UnlockSkinCommand, UnlockRandomSkinCommand, MarkSkinAsNewCommand,
        UnmarkSkinAsNewCommand, GenerateParkourLockedMeshSkinCommand, GenerateRandomSkinForRentCommand,
        ApplySkinCommand, ApplySkinToPlayerCommand, ApplyDefaultSkinsCommand, ApplyRentedSkinToPlayerCommand,
        EndPlayerSkinRentCommand, RemoveSkinCommand, RemoveLockedSkinsCommand, RemovePlayerLockedSkinsCommand,
        SyncSkinApplicatorsCommand, SpawnCurrencyCommand, ApplyRandomParkourSkinsCommand>(
        game.Get<ICommandProcessor>());
}

TEST(CommandHandlers, EveryCommandReachesItsHandlerInTheRunAndAgainAfterARestart)
{
    Game game;
    // Compared with an empty list, and not just tested for being empty, so that a failure prints
    // the names of the missing commands.
    EXPECT_EQ(UnhandledCommands(game), std::vector<std::string>());
    // Handlers have to be there again after a restart, so a registration made only on the first
    // start would show up here.
    game.Restart();
    EXPECT_EQ(UnhandledCommands(game), std::vector<std::string>());
}

} // namespace
} // namespace Tamberlo
