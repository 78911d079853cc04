/*
 * Tests when bots join a short run of six elements, how many there may be, and when they leave it.
 * The fixture configures the run before starting the game, with at most two bots and a delay of
 * one second. Tests then move the player from checkpoint to checkpoint and look at which bots the
 * world holds.
 */
#include "engine/Canvas/Graphics/Text.h"
#include "engine/Character/CharacterActor.h"
#include "engine/Scene/World.h"
#include "game/Bots/AIFollowPathBehaviour.h"
#include "game/Bots/ParkourFollowBot.h"
#include "game/Level/LevelCheckpoint.h"
#include "game/Level/ParkourLevelModel.h"
#include "game/Player/ParkourPlayer.h"
#include "tests/game/support/Autopilot.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Tamberlo;
using namespace Testing;

namespace
{

class BotsInTheRun : public testing::Test
{
protected:
    BotsInTheRun()
    {
        ConfigureRun(game, R"({"availableElements": ["Tamberlo/Level Elements/Garden Path"], "partElementsCount": 6,
                               "maxFollowBots": 2, "botSpawnDelay": 1, "startCutsceneActive": false})");
        game.Start();
        TakeControl(game);
    }

    LevelCheckpoint& Checkpoint(int index) { return *LevelOf(game).CurrentCheckpoints.at(index); }
    // The pointers last only as long as the bots, so ask again after running the game.
    std::vector<ParkourFollowBot*> Bots() { return game.Get<World>().FindAll<ParkourFollowBot>(); }

    /// Puts the player on the checkpoint, and waits for any bot that this calls.
    void Reach(int index)
    {
        PlayerOf(game).actor->Teleport(*Checkpoint(index).TeleportPoint);
        // Just over the configured delay of one second, so a new bot has hardly left its place
        // when it is looked at.
        game.Run(1.1f);
    }

    Game game{{.mobile = true, .start = false}};
};

TEST_F(BotsInTheRun, EachCheckpointSendsANamedBotUpToTheLimitAndTheFinishRemovesThem)
{
    Reach(3);
    ASSERT_EQ(Bots().size(), 1u);
    EXPECT_LT(glm::distance(Bots()[0]->GetObject().Position(), Checkpoint(3).TeleportPoint->Position()), 1);
    EXPECT_NE(Bots()[0]->GetObject().GetInChildren<Text>()->GetText(), "");

    Reach(2);
    Reach(4);
    // Three checkpoints have been reached, but the limit is two.
    EXPECT_EQ(Bots().size(), 2u);

    Checkpoint(6).ActivateCheckpoint(false);
    game.Frames();
    EXPECT_TRUE(Bots().empty());
}

TEST_F(BotsInTheRun, NoneSetsOutOnTheLastElementOrFromAPartThatIsGone)
{
    Reach(5);
    EXPECT_TRUE(Bots().empty());

    // Reaches the finish before the delay of the bot called from checkpoint 4 has passed. The two
    // seconds run afterwards would let that bot appear if it were still to come.
    Checkpoint(4).ActivateCheckpoint(false);
    PlayerOf(game).actor->Teleport(*Checkpoint(6).TeleportPoint);
    Checkpoint(6).ActivateCheckpoint(false);
    game.Run(2);
    EXPECT_TRUE(Bots().empty());
}

TEST_F(BotsInTheRun, AFallenBotGoesOnFromItsLastCheckpointAndOneFarAheadIsRemoved)
{
    Reach(1);
    // A handle, since the bot is expected to be destroyed and the last check asks whether it was.
    const Handle<ParkourFollowBot> bot = Bots().at(0);
    PathNode* second = Checkpoint(2).StartPathNodes.at(0).Get();
    ASSERT_TRUE(game.RunUntil([&] { return bot->Behaviour().Checkpoint() == second; }));

    auto& actor = bot->GetObject().Require<CharacterActor>();
    actor.Teleport(second->Position() + Vec3(15, -9, 0));
    EXPECT_TRUE(game.RunUntil([&] { return actor.IsGrounded(); }, 1));
    EXPECT_LT(glm::distance(actor.Position(), second->Position()), 1);

    const PathNode* last = Checkpoint(5).StartPathNodes.at(0).Get();
    // The player stays behind, so the bot gets ever farther ahead. The wait also ends if it gets
    // to checkpoint 5, or after 40 seconds, and in both cases the bot still exists and the check
    // below fails.
    game.RunUntil([&] { return !bot || bot->Behaviour().Checkpoint() == last; }, 40);
    EXPECT_FALSE(bot);
}

} // namespace
