/*
 * Publishes configuration documents on a test server and checks what the game makes of them: sound
 * ones take effect, while unsound ones, failed downloads and an unproven server leave the defaults
 * in force. A Record ties a remote key to its shipped default and to a reader of the value in use.
 * Most failure cases go through LaunchSpoiled, which compares a launch that went well with one
 * that was spoiled, covering both the record and the player's save. Changed makes the unsound
 * documents out of shipped ones, so that a row differs in one place only.
 */
#include "engine/Core/Time.h"
#include "engine/Device/Preferences.h"
#include "framework/Ads/Commands/AdCommands.h"
#include "framework/Ads/Data/AdsConfiguration.h"
#include "framework/ChainOffers/Data/ChainOffersConfiguration.h"
#include "framework/Cloud/CloudKeys.h"
#include "framework/Currency/Commands/CurrencyCommands.h"
#include "framework/DailyBonus/Data/DailyBonusConfiguration.h"
#include "framework/Infrastructure/GameConfiguration.h"
#include "framework/Input/InputConfiguration.h"
#include "framework/Purchases/Data/PurchaseConfiguration.h"
#include "framework/Roulette/Data/RouletteConfiguration.h"
#include "framework/Saving/ISavingService.h"
#include "framework/Skins/Data/SkinsConfiguration.h"
#include "framework/UI/LoadingView.h"
#include "game/Bootstrap/LoadingStage.h"
#include "game/Level/ParkourLevelModel.h"
#include "game/Parkour/ParkourConfiguration.h"
#include "game/Pickups/PresentConfiguration.h"
#include "tests/game/support/Autopilot.h"
#include "tests/game/support/OnlineGame.h"

#include <gmock/gmock.h>

namespace Tamberlo
{
namespace
{

using namespace Engine;
using namespace Korvane;
using namespace Testing;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using Manner = HttpsServer::Manner;

/// A configuration record and its remote key.
struct Record
{
    const char* key;
    std::string_view defaultPath;
    // Reads the record from the game it is given, so one Record serves every game a test creates.
    Json (*inForce)(Game&);
};

// T must have a DefaultPath and be convertible with ToJson. The lambda captures nothing, which
// lets it become the plain function pointer that a constexpr Record can hold.
template <class T>
constexpr Record RecordOf(const char* key)
{
    return {key, T::DefaultPath, [](Game& game) { return ToJson(game.Get<IConfigurationProvider>().Get<T>()); }};
}

constexpr Record General = RecordOf<GameConfiguration>(CloudKeys::GameConfiguration);
constexpr Record Controls = RecordOf<InputConfiguration>(CloudKeys::InputConfiguration);
constexpr Record Ads = RecordOf<AdsConfiguration>(CloudKeys::AdsConfiguration);
constexpr Record Daily = RecordOf<DailyBonusConfiguration>(CloudKeys::DailyBonusConfiguration);
constexpr Record Chains = RecordOf<ChainOffersConfiguration>(CloudKeys::ChainOffersConfiguration);
constexpr Record Wheel = RecordOf<RouletteConfiguration>(CloudKeys::RouletteConfiguration);
constexpr Record Catalogue = RecordOf<PurchaseConfiguration>(CloudKeys::PurchaseConfiguration);
constexpr Record Presents = RecordOf<PresentConfiguration>(CloudKeys::PresentConfiguration);
constexpr Record Prices = RecordOf<SkinPricesConfiguration>(CloudKeys::SkinPricesConfiguration);
constexpr Record Rents = RecordOf<SkinRentConfiguration>(CloudKeys::SkinRentConfiguration);
constexpr Record Collections = RecordOf<SkinCollectionsConfiguration>(CloudKeys::SkinCollectionsConfiguration);
constexpr Record Parkour = RecordOf<ParkourConfiguration>(ParkourConfiguration::CloudKey);

/// A shipped document with one value changed.
struct Unsound
{
    Record record;
    /// Keys and list indices, as in "groups/0/id"; empty for the whole document.
    const char* place;
    // JSON text, not a bare value, so a string carries its own quotes, as in R"("shells")".
    const char* value;
    /// What the error must name.
    const char* field;
};

// One piece above the limit that the error text names: 101 against 100. It must stand before the
// table, which keeps a pointer to its characters and is initialised after it in this file.
const std::string TooManyPieces =
    Json(Json::Array(101, Json::Parse(R"({"reward": {"kind": "NoAdsReward", "id": "piece"}})"))).Dump();

const Unsound UnsoundDocuments[] = {
    {General, "", "{}", "firstSceneName"},
    {General, "firstSceneName", R"("Nowhere")", "firstSceneName"},
    {General, "firstSceneName", R"("../../assets/Scenes/Parkour")", "firstSceneName"},
    {General, "targetFps", "1", "targetFps"},
    {Controls, "pcSensitivityMultiplier", "0", "pcSensitivityMultiplier"},
    {Ads, "interCooldown", "-1", "interCooldown"},
    {Ads, "policyUrl", R"("file:///etc/passwd")", "policyUrl"},
    {Ads, "allowedInters/0", "7", "allowedInters"},
    {Daily, "", "{}", "weeks"},
    {Daily, "weeks/1/Bonuses", "[]", "weeks[1].Bonuses"},
    {Chains, "Offers", "[]", "Offers"},
    {Wheel, "Pieces", "[]", "Pieces"},
    {Wheel, "Pieces", TooManyPieces.c_str(), "more than 100"},
    {Wheel, "Pieces/2/reward", "null", "Pieces[2].reward"},
    {Catalogue, "purchaseGroups", "[]", "purchaseGroups"},
    {Catalogue, "purchaseGroups/0/AdditionalObjects/0/index", "99", "AdditionalObjects"},
    {Catalogue, "purchaseGroups/0/AdditionalObjects/0/framedPurchaseVisual", "null", "lacks a look"},
    {Catalogue, "purchaseGroups/0/AdditionalObjects/0/PrefabPath", R"("UI/UI Root")", "PrefabPath"},
    {Catalogue, "purchaseGroups/1/groupPrefabPath", R"("UI/UI Root")", "groupPrefabPath"},
    {Catalogue, "purchaseGroups/1/Purchases/0/priceCurrency", R"("shells")", "priceCurrency"},
    {Catalogue, "purchaseGroups/1/Purchases/0/baseVisual/prefabPath", R"("Nowhere")", "prefabPath"},
    {Catalogue, "purchaseGroups/1/Purchases/2/baseVisual/discountPercentage", "100", "discountPercentage"},
    {Prices, "prices/0/price", "-1", "prices[0].price"},
    {Prices, "prices/0/priceCurrencyId", R"("shells")", "priceCurrencyId"},
    {Rents, "rentCooldown", "0", "rentCooldown"},
    {Rents, "rents/0/chance", "-1", "rents[0].chance"},
    {Collections, "", "{}", "collections"},
    {Presents, "", "{}", "JumpCount"},
    {Parkour, "", "{}", "availableElements"},
    {Parkour, "availableElements", "[]", "availableElements"},
    {Parkour, "availableElements/0", R"("Nowhere")", "availableElements"},
    {Parkour, "availableElements/0", R"("UI/UI Root")", "availableElements"},
    {Parkour, "oneDirectionSegmentLenght", "0", "oneDirectionSegmentLenght"},
    {Parkour, "partElementsCount", "2000000000", "partElementsCount"},
    {Parkour, "partElementsCount", "-1", "partElementsCount"},
    {Parkour, "stageCompletedRewards/0", "null", "stageCompletedRewards"},
    {Parkour, "stageCompletedRewards/0/currencyId", R"("shells")", "currencyId"},
    {Parkour, "checkpointActivatedRewards/0", "null", "checkpointActivatedRewards"},
};

// Returns the document with the value at the place replaced, taking one step per call. For
// "groups/0/id" the steps are "groups", then "0" as a list index, then "id"; the place is then
// empty and the value itself is returned. An index must be a number within the list.
Json Changed(Json document, std::string_view place, Json value)
{
    if (place.empty())
        return value;
    const std::string step(place.substr(0, place.find('/')));
    // Drops the step and its slash. The last step has no slash, so the length is capped: for "id",
    // 3 becomes 2.
    place.remove_prefix(std::min(step.size() + 1, place.size()));
    Json& part = document.IsArray() ? document.AsArray().at(std::stoul(step)) : document[step];
    // The part is copied into the call and the result written back, so only this local document
    // changes and the caller's stays as it was.
    part = Changed(part, place, std::move(value));
    return document;
}

/// A player with progress launches the game once with nothing amiss, and once more after `spoil`. Both must end with
/// the same record in force and the same save, and the second must be playable. Returns its errors.
std::vector<std::string> LaunchSpoiled(OnlineGame& game, const Record& record, const std::function<void()>& spoil)
{
    // Saves first, so that the stored text reflects the game at this moment. Record and save are
    // joined into one string, so a single comparison covers both.
    const auto state = [&]
    {
        game.Get<ISavingService>().Save();
        return record.inForce(game).Dump() + game.Get<Preferences>().GetString("SaveData");
    };
    game.StartOnline();
    game.Send(AddCurrencyCommand{"gems", 123, "test"});
    game.Quit();
    // The reference is taken after a restart, so both sides of the comparison are games that have
    // loaded the 123 gems from a save, rather than one that was just given them.
    game.StartOnline();
    const std::string sound = state();
    game.Quit();

    // The callback must leave the game started, because the state is read and an element crossed
    // right after it.
    spoil();
    EXPECT_EQ(state(), sound);
    EXPECT_TRUE(Autopilot(game).CrossElement());
    return game.TakeErrors();
}

class UnsoundDocument : public testing::TestWithParam<Unsound>
{
};

TEST_P(UnsoundDocument, IsRefusedWholeAndNamed)
{
    const Unsound& row = GetParam();
    SCOPED_TRACE(fmt::format("{} with {} = {}", row.record.key, row.place, row.value));
    OnlineGame game;
    const auto spoil = [&]
    {
        game.Publish(row.record.key,
                     {Changed(game.Shipped(row.record.defaultPath), row.place, Json::Parse(row.value)).Dump()});
        game.StartOnline();
    };
    // Exactly one error is allowed, and it must hold both the remote key and the field. A second
    // complaint fails the test as much as silence does.
    EXPECT_THAT(LaunchSpoiled(game, row.record, spoil),
                ElementsAre(AllOf(HasSubstr(row.record.key), HasSubstr(row.field))));
}

INSTANTIATE_TEST_SUITE_P(RemoteConfiguration, UnsoundDocument, testing::ValuesIn(UnsoundDocuments));

TEST(RemoteConfiguration, TheShippedDefaultsPassAsDocuments)
{
    OnlineGame game;
    // Several rows share a record, so a key may be published more than once, each time with the
    // same shipped document.
    for (const Unsound& row : UnsoundDocuments)
        game.Publish(row.record.key, {game.Shipped(row.record.defaultPath).Dump()});
    game.StartOnline();

    // Shows that the documents were really requested; otherwise the empty error list would prove
    // nothing.
    for (const Unsound& row : UnsoundDocuments)
        EXPECT_TRUE(game.WasAskedFor(row.record.key));
    EXPECT_THAT(game.TakeErrors(), ElementsAre());
}

const std::string SlowGame = R"({"firstSceneName": "Parkour", "targetFps": 30})";

TEST(RemoteConfiguration, DocumentsChangeTheRunningGame)
{
    OnlineGame game;
    game.Publish(General.key, {SlowGame});
    game.Publish(Ads.key, {R"({"allowedInters": ["ANYWHERE"]})"});
    // The whole shipped document is sent with one value changed, because a document without its
    // other fields would be refused.
    game.Publish(Parkour.key, {Changed(game.Shipped(Parkour.defaultPath), "partElementsCount", 2).Dump()});
    game.StartOnline();

    EXPECT_EQ(game.Get<Time>().targetFrameRate, 30);
    TakeControl(game);
    EXPECT_TRUE(game.Send(RequestInterstitialCommand{"ANYWHERE"}));
    EXPECT_EQ(LevelOf(game).TotalCheckpoints.Value(), 2);
}

TEST(RemoteConfiguration, ADownloadThatGoesWrongLeavesTheDefault)
{
    // The first three carry a well-formed body, so what must stop them is the status or the way
    // they are sent. The last arrives whole but is 100,000 opening brackets with none closed,
    // which tries the parser's depth as well as its syntax.
    const HttpsServer::Reply replies[] = {
        {.body = SlowGame, .status = 404},
        {.body = SlowGame, .manner = Manner::CutShort},
        {.body = SlowGame, .manner = Manner::Endless},
        {std::string(100'000, '[')},
    };
    for (const HttpsServer::Reply& reply : replies)
    {
        // A new game for each reply, so that no saved state or error carries over to the next.
        OnlineGame game;
        const auto spoil = [&]
        {
            game.Publish(General.key, reply);
            game.StartOnline();
        };
        EXPECT_THAT(LaunchSpoiled(game, General, spoil), ElementsAre(HasSubstr(General.key)));
    }
}

TEST(RemoteConfiguration, AServerWithTheWrongCertificateIsNotBelieved)
{
    OnlineGame game("127.0.0.2");
    // The returned errors are not looked at; the state and crossing checks inside still apply.
    LaunchSpoiled(game, General,
                  [&]
                  {
                      game.Publish(General.key, {SlowGame});
                      game.StartOnline();
                  });
    // The server saw no request at all, so the connection was dropped before anything was asked of
    // it.
    EXPECT_TRUE(game.server.Requests().empty());
}

TEST(RemoteConfiguration, AStalledServerIsGivenUpAfterTenSecondsHoweverLongTheFramesTake)
{
    // Frame time is capped, so only the real time tells how long the player has waited.
    for (const double frameSeconds : {1.0 / 60, 0.5})
    {
        SCOPED_TRACE(frameSeconds);
        OnlineGame game;
        LaunchSpoiled(game, General,
                      [&]
                      {
                          game.Publish(General.key, {.body = SlowGame, .manner = Manner::Stall});
                          game.Launch();
                          // Very short frames up to the request, so that the moment it was made is
                          // noted closely. The frame length under test applies only to the wait
                          // itself.
                          game.frameSeconds = 1e-4;
                          StepUntil([&] { game.Frames(); }, [&] { return game.WasAskedFor(General.key); });
                          const double asked = game.Get<Time>().realNow;
                          game.frameSeconds = frameSeconds;
                          // The step after the remote values fills the bar this far.
                          const float configured = ProgressOf(LoadingStage::GAME_CONFIGURATION).progress;
                          StepUntil([&] { game.Frames(); },
                                    [&] { return game.Get<LoadingView>().Progress() >= configured; });
                          // The end of the wait is noticed only when a frame ends, so one frame is
                          // allowed on top of 0.1: up to 0.6 seconds off with half-second frames,
                          // about 0.12 with the short ones.
                          EXPECT_NEAR(game.Get<Time>().realNow - asked, 10, frameSeconds + 0.1);
                          // Back to ordinary frames before the start, as LaunchSpoiled goes on to
                          // cross an element with this game.
                          game.frameSeconds = 1.0 / 60;
                          game.Start();
                      });
    }
}

} // namespace
} // namespace Tamberlo
