#include "engine/Scene/Template.h"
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

TEST(BotHarness, OnlyElementsThatABotCannotCrossAreSummedUp)
{
    Rig rig;
    LaunchTrialScope(rig.App());
    rig.AddAsset("Trial/Chasm.json",
                 R"({"template": "Course/Element", "with": {"length": 20, "decor": [{"shape": "Box"}]}})");
    rig.AddAsset("Trial/Road.json",
                 R"({"template": "Trial/Chasm", "Collider": {"size": [4, 1, 20], "position": [0, -0.5, 10]}})");
    const auto& manager =
        rig.Spawn(R"({"BotsCompletionTestManager": {"elementsToTest": ["Trial/Road", "Trial/Chasm", "Trial/Road"],
        "settings": {"parallelTestsCount": 2, "oneTestAttemptsCount": 3, "oneTestAttemptCooldown": 6, "startSpread": 2}}})")
            .Require<BotsCompletionTestManager>();

    std::size_t mostAtOnce = 0;
    ASSERT_TRUE(rig.RunUntil(
        [&]
        {
            mostAtOnce = std::max(mostAtOnce, rig.Get<World>().FindAll<BotsCompletionTest>().size());
            return manager.FailedElements().has_value();
        },
        60));

    EXPECT_EQ(mostAtOnce, 2u);
    EXPECT_THAT(rig.lines, testing::Contains("Road (0/3)").Times(2));
    EXPECT_EQ(rig.lines.back(), "TEST RESULT: 1 fails\nChasm (3/3)\n");
    EXPECT_TRUE(rig.Get<World>().FindAll<ParkourFollowBot>().empty());
}

TEST(BotHarness, TheWatchedBotIsReplacedByKeyFollowedByTheCameraAndLeavesAtTheEndOfItsPath)
{
    Rig rig;
    LaunchTrialScope(rig.App());
    const Object& scene = rig.Get<Spawner>().Spawn("Tools/AI Test");
    AITest& test = *scene.GetInChildren<AITest>();
    const Object& focus = scene.GetInChildren<Korvane::TransformFollower>()->GetObject();
    test.levelElementTemplate = rig.Get<Assets>().Load<Template>("Tamberlo/Level Elements/Toy Blocks");
    const auto bots = [&] { return rig.Get<World>().FindAll<ParkourFollowBot>(); };

    for (const Key key : {Key::Enter, Key::Space})
    {
        rig.Get<Input>().Press(key);
        rig.Frames();
        ASSERT_EQ(bots().size(), 1u);
        EXPECT_LT(bots()[0]->GetObject().Position().z, 2);
        rig.Run(3);
        EXPECT_GT(bots()[0]->GetObject().Position().z, 10);
        EXPECT_LT(glm::distance(focus.Position(), bots()[0]->GetObject().Position()), 1e-3f);
    }
    EXPECT_TRUE(rig.RunUntil([&] { return bots().empty(); }));
}

TEST(DevCommands, AnUnknownElementIsRefusedWithTheKnownOnes)
{
    for (const char* command : {"bots", "watch"})
    {
        testing::internal::CaptureStderr();
        EXPECT_NE(RunDevCommand(std::vector<std::string>{command, "Nowhere"}), 0);
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("Toy Blocks"));
    }
}

} // namespace
