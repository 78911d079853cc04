/*
 * Checks the analytics events that playing a part of the level gives rise to. One test plays a
 * part while the collectors are out, restarts the game and reads what the server then received.
 * Another publishes the player's messages by hand between stretches of known length, so that the
 * expected seconds can be added up. The last walks over the gate's line away from the gate. Posted
 * bodies are joined and filtered before they are compared, so it does not matter how events were
 * split into requests.
 */
#include "engine/Character/CharacterActor.h"
#include "framework/Ads/Commands/AdCommands.h"
#include "framework/Player/PlayerEvents.h"
#include "framework/UI/IUIService.h"
#include "game/Big Checkpoint/BigCheckpoint.h"
#include "game/Level/ParkourLevelModel.h"
#include "game/Player/ParkourPlayer.h"
#include "services/Analytics/FlatAnalyticsClient.h"
#include "tests/game/support/AnalyticEvents.h"
#include "tests/game/support/Autopilot.h"
#include "tests/game/support/OnlineGame.h"

#include <gmock/gmock.h>

#include <regex>

namespace Tamberlo
{
namespace
{

using namespace Engine;
using namespace Korvane;
using namespace Testing;
using testing::HasSubstr;

/// Three elements: the first is run, the second failed and skipped, and the third run. Then back to the hub.
void PlayPart(Game& game)
{
    Autopilot pilot(game);
    ASSERT_TRUE(pilot.CrossElement());
    ASSERT_TRUE(pilot.FallOff());
    game.Click("Failed Screen/Skip");
    game.WatchAd();
    TakeControl(game);
    ASSERT_TRUE(pilot.CrossElement());
    game.Run(4);
    game.Click("Victory Screen/Claim");
    // The cast to a reference throws if the player stands at any other kind of checkpoint, so a
    // part that ended in the wrong place fails here.
    dynamic_cast<BigCheckpoint&>(CurrentCheckpointOf(game)).ReturnOnHub();
}

// Joins the bodies sent to one target in the order they arrived, leaving out the first `from`
// requests. The list is copied once, so requests that arrive meanwhile do not disturb the loop.
std::string PostedTo(const HttpsServer& server, std::string_view target, std::size_t from)
{
    std::string posted;
    const auto requests = server.Requests();
    for (std::size_t i = from; i < requests.size(); ++i)
        if (requests[i].target == target)
            posted += requests[i].body;
    return posted;
}

/// The run's own events, with a "#" for each figure that depends on how well the autopilot plays.
std::vector<std::string> RunEvents(const std::string& posted)
{
    // Only the first word of the event's name is tested, so "Glider Mini Game Progression" passes
    // through "Glider".
    const std::regex ofTheRun("^(Level|Element|Checkpoint|Glider|Showroom) ");
    // Matches keys that end in "collected" or "time": "Coins collected":12 becomes "Coins
    // collected":#. Counts such as "Fails Count":1 keep their number and are compared exactly.
    const std::regex figure(R"re((collected|time)":\d+)re");
    std::vector<std::string> events;
    for (const std::string& event : JsonEvents(posted))
        if (std::regex_search(event, ofTheRun))
            events.push_back(std::regex_replace(event, figure, "$1\":#"));
    return events;
}

// The entries appear twice, at the top and under the subject. For "Element", "LilyPond" and
// "Started":null this gives Element Progression: {"Started":null,"LilyPond":{"Started":null}}.
std::string Progression(std::string_view what, std::string_view subject, std::string_view entries)
{
    return fmt::format(R"({0} Progression: {{{2},"{1}":{{{2}}}}})", what, subject, entries);
}

TEST(LevelAnalytics, APlayedPartReachesBothCollectorsAfterAnOutageAndARestart)
{
    OnlineGame game;
    // Naming the three elements fixes their order, which the expected events below rely on.
    ConfigureRun(game, R"({"partElementsCount": 3, "firstTimeElements": [
        "Tamberlo/Level Elements/Garden Path", "Tamberlo/Level Elements/Lily Pond", "Tamberlo/Level Elements/Toy Blocks"]})");
    game.StartOnline();
    PlayPart(game);
    // Both collectors must have been tried before the game quits; otherwise the restart would not
    // follow a failed delivery.
    ASSERT_TRUE(
        StepUntil([&] { game.Frames(); }, [&] { return game.WasAskedFor("json") && game.WasAskedFor("flat"); }));
    game.Quit();

    game.server.Serve("/json", {});
    game.server.Serve("/flat", {});
    // Taken while the game is stopped, so it parts the requests of the first run from those of the
    // second. What is found after it was sent following the restart.
    const std::size_t refused = game.server.Requests().size();
    game.StartOnline();
    // A client's file that reads as empty is taken to mean that its waiting events have been
    // delivered.
    const auto isSent = [&](const char* file) { return game.Get<IStorage>().Read(file) == ""; };
    ASSERT_TRUE(StepUntil([&] { game.Frames(); },
                          [&] {
                              return isSent(Services::JsonAnalyticsClient::FileName) &&
                                     isSent(Services::FlatAnalyticsClient::FileName);
                          }));

    const char* started = R"("Started":null)";
    const char* ended = R"("Ended":null,"Complete time":#)";
    // This list is matched whole and in order, so a missing, extra or misplaced event fails.
    // LilyPond is started once, then failed, skipped and ended, which gives the single skip and
    // the single fail in the level's closing event.
    const std::vector<std::string> expected = {
        Progression("Level", "1", started),
        Progression("Element", "GardenPath", started),
        Progression("Element", "GardenPath", ended),
        "Checkpoint Activated: 1",
        Progression("Element", "LilyPond", started),
        Progression("Glider Mini Game", "1", started),
        Progression("Glider Mini Game", "1", R"("Ended":null,"Coin collected":#)"),
        R"(Element Failed: {"Element name":"LilyPond","Count":1})",
        Progression("Element", "LilyPond", R"("Skipped":null)"),
        R"(Element Skipped: {"Element Name":"LilyPond","Count":1})",
        Progression("Element", "LilyPond", ended),
        "Checkpoint Activated: 2",
        Progression("Element", "ToyBlocks", started),
        Progression("Element", "ToyBlocks", ended),
        Progression(
            "Level", "1",
            R"("Ended":null,"Coins collected":#,"Gifts collected":#,"Elements Skipped":1,"Fails Count":1,"Complete time":#)"),
        Progression("Showroom", "1", started),
        Progression("Showroom", "1",
                    R"("Ended":null,"Triggers":null,"Coins collected":#,"Gifts collected":#,"Completion time":#)"),
    };
    EXPECT_THAT(RunEvents(PostedTo(game.server, "/json", refused)), testing::ElementsAreArray(expected));

    const std::string flat = PostedTo(game.server, "/flat", refused);
    std::size_t place = 0;
    for (const std::string& event : expected)
    {
        // Here only names and their order are checked. Each search begins just past the previous
        // find, so two "Element Progression" entries in a row need two separate events in the
        // text.
        place = flat.find(fmt::format(R"({{"event":"{}")", event.substr(0, event.find(':'))), place + 1);
        ASSERT_NE(place, std::string::npos) << event;
    }
    // This collector gets the arguments as a list of typed entries, a text under "string" and a
    // number under "integer".
    EXPECT_THAT(flat, HasSubstr(R"([{"name":"Element name","string":"LilyPond"},{"name":"Count","integer":1}])"));
}

// Sends a message on the channel of the player's own scope, as if play had caused it, so that a
// test can put events at chosen moments.
template <class Message>
void Publish(Game& game)
{
    PlayerOf(game).GetObject().GetScope().Resolve<Channel<Message>>().Publish();
}

TEST(LevelAnalytics, TimesLeaveOutScreensAdsAndTheBackgroundAndEachPhaseCountsItsOwn)
{
    Game game({.start = false});
    ConfigureRun(game, R"({"partElementsCount": 1})");
    game.Start();
    TakeControl(game);
    game.frameSeconds = 0.1;
    IUIService& ui = game.Get<IUIService>();
    // This coin comes before the start of the part and must not count: the level reports one coin,
    // the one published after the start.
    Publish<CoinCollectedEvent>(game);
    Publish<ParkourStartedEvent>(game);
    Publish<CoinCollectedEvent>(game);
    game.Run(60);

    ui.OpenScreen(ScreenIds::Settings);
    game.Run(20);
    game.Get<Device>().SetPaused(true);
    game.Run(20);
    // The second call is a repeated notice that no screen is open.
    ui.CloseAllNonHUDScreens();
    ui.CloseAllNonHUDScreens();
    // The device is still paused here, so closing the screens must not set the clock going. The
    // two stops overlap, and the repeated notice must not cancel the device's pause as well.
    game.Run(20);
    game.Get<Device>().SetPaused(false);
    game.Send(ShowRewardedCommand{"gift"});
    game.WatchAd();
    game.Run(6.8f);

    // The part has a single element, so skipping it ends both the element and the level. What is
    // collected from here on belongs to the showroom.
    Publish<SkipCheckpointRequest>(game);
    game.Run(30);
    ui.CloseAllNonHUDScreens();
    game.Run(4);
    Publish<ShowroomFanTriggeredEvent>(game);
    Publish<GiftCollectedEvent>(game);
    Publish<ReturnOnHubEvent>(game);

    // The 60 seconds before the settings and the 6.8 after the ad make 66.8, and the fraction is
    // cut off. The three stretches of 20 seconds in between are left out.
    EXPECT_THAT(JsonEvents(game, "Element Progression").back(), HasSubstr(R"("Complete time":66,)"));
    EXPECT_THAT(
        JsonEvents(game, "Level Progression").back(),
        HasSubstr(
            R"("Coins collected":1,"Gifts collected":0,"Elements Skipped":1,"Fails Count":0,"Complete time":1,)"));
    // Only the 4 seconds after the screens were closed count, not the 30 before. The gift shows up
    // here and not in the level's event.
    EXPECT_THAT(JsonEvents(game, "Showroom Progression").back(),
                HasSubstr(R"("Triggers":{"Fan":null},"Coins collected":0,"Gifts collected":1,"Completion time":4,)"));
}

TEST(LevelAnalytics, APartIsStartedWhereverThePlayerCrossesTheGatesLine)
{
    Game game;
    Autopilot pilot(game);
    const Vec3 gate = game.Find("Gate").Position();
    // The path runs 9 units to the side of the gate, from 3 before its line to 5 past it, so the
    // start cannot depend on passing through the gate itself.
    pilot.WalkTo(gate + Vec3(9, 0, -3));
    EXPECT_TRUE(JsonEvents(game, "Level Progression").empty());
    pilot.WalkTo(gate + Vec3(9, 0, 5));
    // Makes sure that the walk did get past the line, so that a blocked path is not mistaken for
    // an event that failed to come.
    ASSERT_GT(PlayerOf(game).GetObject().Position().z, gate.z + 4);
    ASSERT_EQ(JsonEvents(game, "Level Progression").size(), 1);
    EXPECT_THAT(JsonEvents(game, "Level Progression").front(), HasSubstr(R"("Started":null)"));
}

} // namespace
} // namespace Tamberlo
