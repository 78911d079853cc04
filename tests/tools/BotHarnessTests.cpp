/*
 * Runs the bot tools on real applications: a batch that judges course elements, a scene that shows
 * one bot at a time, and the commands that start them. The batch test writes its own small
 * elements and reads the verdict from the manager and the log. The scene test presses keys and
 * follows the bot's position.
 */
#include "engine/Scene/Template.h"
#include "engine/Scene/World.h"
#include "game/Bots/ParkourFollowBot.h"
#include "tests/support/Rig.h"
#include "tools/Bots/AITest.h"
#include "tools/Bots/BotsCompletionTestManager.h"
#include "tools/Bots/TrialScope.h"
#include "tools/DevCommands.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Tamberlo;
using namespace Testing;
using testing::HasSubstr;

namespace
{

TEST(BotHarness, OnlyElementsThatBreakTheCoursesRulesAreSummedUp)
{
    Rig rig;
    LaunchTrialScope(rig.App());
    // Writes an element as an asset of this rig. The doubled braces are `fmt` escapes for single
    // ones. For length 48 the floor is 48 long and centred at z 24, so it runs from 0 to 48 with
    // its top at height 0.
    const auto element = [&](const std::string& name, int length, const std::string& coins, bool floor)
    {
        const std::string collider =
            fmt::format(R"(, "Collider": {{"size": [4, 1, {}], "position": [0, -0.5, {}]}})", length, length / 2.0);
        rig.AddAsset("Trial/" + name + ".json",
                     fmt::format(R"({{"template": "Course/Element", "with": {{"length": {}, "coins": [{}],
                                     "decor": [{{"shape": "Box"}}]}}{}}})",
                                 length, coins, floor ? collider : ""));
    };
    // Road meets the rules, and each of the others differs from it in one respect: no floor, a
    // shorter length, or no coins.
    element("Road", 48, "[0, 1, 24]", true);
    element("Chasm", 48, "[0, 1, 24]", false);
    element("Dash", 20, "[0, 1, 10]", true);
    element("Coinless", 48, "", true);
    // Road stands in the list twice, so five elements are tested and three fail.
    const auto& manager = rig.Spawn(R"({"BotsCompletionTestManager": {
        "elementsToTest": ["Trial/Road", "Trial/Chasm", "Trial/Dash", "Trial/Coinless", "Trial/Road"],
        "settings": {"parallelTestsCount": 2, "oneTestAttemptsCount": 3, "oneTestAttemptCooldown": 12, "startSpread": 2}}})")
                              .Require<BotsCompletionTestManager>();

    std::size_t mostAtOnce = 0;
    ASSERT_TRUE(rig.RunUntil(
        [&]
        {
            // The condition runs before each frame, which makes it a place to sample how many
            // tests are alive.
            mostAtOnce = std::max(mostAtOnce, rig.Get<World>().FindAll<BotsCompletionTest>().size());
            return manager.FailedElements().has_value();
        },
        120));

    // Equality shows both that the limit of two is kept and that two really do run side by side.
    EXPECT_EQ(mostAtOnce, 2u);
    EXPECT_EQ(manager.FailedElements(), 3);
    EXPECT_THAT(rig.lines,
                testing::Contains(testing::MatchesRegex("Road: 3 of 3 bots crossed, each in [0-9.]+ s")).Times(2));
    // The summary is the last thing logged, as one entry of several lines.
    const std::string summary = rig.lines.back();
    EXPECT_THAT(summary, testing::StartsWith("3 of 5 elements failed\n"));
    EXPECT_THAT(summary, HasSubstr("Chasm: 0 of 3 bots crossed. Fails: no bot got over it\n"));
    EXPECT_THAT(summary,
                testing::ContainsRegex("Dash: 3 of 3 bots crossed, each in [0-9.]+ s. Fails: it was crossed in "
                                       "[0-9.]+ s, and an element takes 6 to 15 s\n"));
    EXPECT_THAT(summary, HasSubstr("Coinless: 3 of 3 bots crossed"));
    EXPECT_THAT(summary, HasSubstr("Fails: it has no coin points"));
    // The bots of all attempts must be gone once the batch is done.
    EXPECT_TRUE(rig.Get<World>().FindAll<ParkourFollowBot>().empty());
}

TEST(BotHarness, TheWatchedBotIsReplacedByKeyFollowedByTheCameraAndByAnotherAtTheEndOfItsPath)
{
    Rig rig;
    LaunchTrialScope(rig.App());
    const Object& scene = rig.Get<Spawner>().Spawn("Tools/AI Test");
    AITest& test = *scene.GetInChildren<AITest>();
    const Object& focus = scene.GetInChildren<Korvane::TransformFollower>()->GetObject();
    test.levelElementTemplate = rig.Get<Assets>().Load<Template>("Tamberlo/Level Elements/Toy Blocks");
    const auto bots = [&] { return rig.Get<World>().FindAll<ParkourFollowBot>(); };

    // The first key brings a bot in. By the second key that bot is past 10, so a single bot below
    // 2 proves that the old one was replaced and not just joined by another.
    for (const Key key : {Key::Enter, Key::Space})
    {
        rig.Get<Input>().Press(key);
        rig.Frames();
        ASSERT_EQ(bots().size(), 1u);
        EXPECT_LT(bots()[0]->GetObject().Position().z, 2);
        rig.Run(3);
        EXPECT_GT(bots()[0]->GetObject().Position().z, 10);
        // The object with the follower must stand where the bot is, to within a thousandth.
        EXPECT_LT(glm::distance(focus.Position(), bots()[0]->GetObject().Position()), 1e-3f);
    }
    // The handle turns false once its bot is destroyed, so it can be watched beyond the bot's
    // life, where a plain pointer could not.
    const Handle<ParkourFollowBot> last = bots()[0];
    ASSERT_TRUE(rig.RunUntil([&] { return !last; }));
    rig.Frames();
    ASSERT_EQ(bots().size(), 1u);
    EXPECT_LT(bots()[0]->GetObject().Position().z, 2);
    // The camera's focus gets one more frame to reach the new bot.
    rig.Frames();
    EXPECT_LT(glm::distance(focus.Position(), bots()[0]->GetObject().Position()), 1e-3f);
}

TEST(DevCommands, AnUnknownElementIsRefusedWithTheKnownOnes)
{
    for (const char* command : {"bots", "watch"})
    {
        // The list of known elements goes to the error stream, so that is captured around the
        // command; Toy Blocks stands for the known ones.
        testing::internal::CaptureStderr();
        EXPECT_NE(RunDevCommand(std::vector<std::string>{command, "Nowhere"}), 0);
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("Toy Blocks"));
    }
}

} // namespace
