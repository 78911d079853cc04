/*
 * Tests the decisions of a path-following bot one step at a time, without moving it. Nodes are
 * spawned around a character at the origin, one is set as the target, and each Step returns the
 * movement and jump the bot would make. As the character stays put, distances are simply the
 * nodes' positions, and waits and cooldowns can be counted in steps.
 */
#include "engine/Character/CharacterActor.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/Placement.h"
#include "game/Bots/AIFollowPathBehaviour.h"
#include "game/Bots/BotComponents.h"
#include "tests/support/Rig.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Tamberlo;

namespace
{

/// A character that stays at the origin, so that each step's decision can be read by itself.
class PathFollowing : public testing::Test, public Testing::Rig
{
protected:
    PathFollowing()
    {
        // Has to come before the spawn, whose JSON names one of these components.
        RegisterBotComponents(App().Components());
        bot = &Spawn(R"({"template": "Player/Character", "AIFollowPathBehaviour": {"debug": true}})")
                   .Require<AIFollowPathBehaviour>();
    }

    PathNode& Node(Vec3 position, std::string_view fields = "")
    {
        return Spawn(fmt::format(R"({{"PathNode": {{{}}}}})", fields), {.position = position}).Require<PathNode>();
    }

    // Each step is a quarter of a second, so a cooldown of 0.5 takes two steps and one of 0.75
    // takes three.
    CharacterActions Step() { return bot->Steer(0.25f); }

    Handle<AIFollowPathBehaviour> bot;
};

TEST_F(PathFollowing, EachModeChoosesItsSuccessor)
{
    using enum PointChooseMode;
    PathNode& next = Node({0, 0, 9});
    PathNode& far = Node({0, 0, 3}, R"("minChooseDistance": 3)");
    PathNode& near = Node({1, 0, 0});
    PathNode& asNear = Node({-1, 0, 0}, R"("minChooseDistance": 1.1)");

    struct Case
    {
        PointChooseMode mode;
        std::vector<Handle<PathNode>> points;
        PathNode* chosen;
    };
    // The fork lies exactly its reachDistance away, so it counts as reached in the first step and
    // the choice is made at once.
    PathNode& fork = Node({0, 0, 0.5f}, R"("reachDistance": 0.5)");
    fork.SetNextPoint(&next);
    // At equal distance the first in the list wins, and a null entry is passed over. A node
    // qualifies only when nearer than its own minChooseDistance: far, exactly 3 away with a
    // minimum of 3, does not, while asNear, 1 away with 1.1, does. The first entry names its type
    // so that the type of the list can be deduced.
    for (const Case& test : {Case{SINGLE_POINT, {&near}, &next},
                             {CLOSEST_POINT, {&far, nullptr, &near, &asNear}, &near},
                             {CLOSEST_POINT, {}, nullptr},
                             {MIN_CHOOSE_DISTANCE_ELSE_WAIT, {&far, &near, &asNear}, &asNear},
                             {MIN_CHOOSE_DISTANCE_ELSE_WAIT, {&far}, &fork},
                             {MIN_CHOOSE_DISTANCE_ELSE_SINGLE, {&far}, &next}})
    {
        fork.ChooseMode = test.mode;
        fork.Points = test.points;
        bot->SetTargetPoint(&fork);
        const bool moves = Step().movement != Vec2(0);
        EXPECT_EQ(bot->TargetPoint(), test.chosen) << NameOf(test.mode);
        // Keeping the fork as the target means waiting, and having no target means stopping;
        // either way the bot stands still.
        EXPECT_EQ(moves, test.chosen && test.chosen != &fork) << NameOf(test.mode);
    }
}

TEST_F(PathFollowing, AJumpWaitsOutAnEarlierNodesPauseAndLastsOneStep)
{
    bot->SetTargetPoint(&Node({0, 0, 9}, R"("pauseInput": true, "pauseInputCooldown": 0.5)"));
    bot->SetTargetPoint(&Node({9, 0, 0}, R"("Jump": true)"));

    // The pause outlives the change of target: the first step uses 0.25 of its 0.5 seconds, and
    // the second uses up the rest and makes the jump, which was held back and not lost.
    EXPECT_FALSE(Step().jump);
    EXPECT_TRUE(Step().jump);
    EXPECT_FALSE(Step().jump);
    EXPECT_EQ(Step().movement, Vec2(1, 0));
    EXPECT_THAT(bot->debugString, testing::HasSubstr("] Блокировка нодой: true\n"));
}

TEST_F(PathFollowing, ItWaitsForItsTargetToComeNearAndThenGoesSlowlyForAWhile)
{
    PathNode& ferry = Node({0, 0, 9}, R"("waitForDistance": true, "minDistance": 4,
                                         "modifyInput": true, "inputModifier": 0.5, "modifyCooldown": 0.75)");
    bot->SetTargetPoint(&ferry);
    EXPECT_EQ(Step().movement, Vec2(0));
    ferry.GetObject().SetPosition({0, 0, 4});
    // A distance equal to minDistance is near enough.
    EXPECT_EQ(Step().movement, Vec2(0, 0.5f));
    ferry.GetObject().SetPosition({0, 0, 9});
    // The ferry is far away again, but the wait is not repeated. The slowdown has counted from the
    // moment the node became the target, waiting included, so this third step uses up its 0.75
    // seconds.
    EXPECT_EQ(Step().movement, Vec2(0, 1));

    // The bot must notice that its target is gone and stop.
    ferry.GetObject().DestroyNow();
    EXPECT_EQ(Step().movement, Vec2(0));
}

} // namespace
