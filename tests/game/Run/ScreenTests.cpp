/*
 * Checks the screens at the end of a run and the rewards that come with them: the victory and
 * failure popups, the dance at the finish and the notice at a checkpoint. RunScreens starts the
 * game in its constructor with known rewards, so the balances can be compared with exact numbers.
 * FinishWhileHurt runs one test for three moments at which the runner is hurt around the finish.
 */
#include "engine/Character/CharacterStateController.h"
#include "engine/Scene/Placement.h"
#include "framework/Camera/Cameras.h"
#include "framework/Player/PlayerStates.h"
#include "tests/game/Run/RunFixture.h"

using namespace Engine;
using namespace Korvane;
using namespace Tamberlo;
using namespace Testing;

namespace
{

struct RunScreens : RunFixture
{
    RunScreens()
    {
        Start(R"({"partElementsCount": 3, "startCutsceneActive": false,
                  "stageCompletedRewards": [{"kind": "CurrencyReward", "id": "prize", "currencyId": "skip_ad", "amount": 1}],
                  "checkpointActivatedRewards": [{"id": "flag", "currencyId": "gems", "amount": 3}]})");
    }

    // The cast gives null, and so false, in a state other than the dance.
    bool IsDancing() { return dynamic_cast<PlayerDanceState*>(Hero().controller->CurrentState()); }
};

} // namespace

TEST_F(RunScreens, VictoryPaysOnceForEachOpeningAndOnceMoreForAnAdInAnyOrder)
{
    UIScreen& screen = game.Get<IUIService>().GetScreen(ScreenIds::ParkourVictoryPopup);
    // "c" closes the screen, and "a" ends the ad.
    for (const auto& [steps, paid] : {std::pair{"c", 1}, {"cc", 1}, {"a", 2}, {"ac", 2}, {"ca", 2}, {"aca", 2}})
    {
        const std::int64_t before = game.Balance("skip_ad");
        screen.Open(nullptr);
        game.Run(2.5f);
        // Requests the ad, whose callback the fixture then holds until a step "a" runs it.
        game.Click("Victory Screen/Double");
        // In "ca" the closing pays one and the ad that ends later pays the second. In "aca" the
        // second success adds nothing, so the total stays at 2.
        for (const char step : std::string_view(steps))
            step == 'c' ? screen.Close() : ad.Succeed();
        EXPECT_EQ(game.Balance("skip_ad") - before, paid) << steps;
        EXPECT_FALSE(screen.IsOpen());
    }
}

TEST_F(RunScreens, AfterASkipOntoTheFinishThePlayerDancesThereBeforeTheCamera)
{
    // The last checkpoint before the finish, so the skip leads onto the finish itself.
    Visit(Checkpoint(2));
    Hurt();
    game.Click("Failed Screen/Skip");
    ad.Succeed();
    game.Run(2);
    EXPECT_TRUE(IsDancing());
    EXPECT_LT(DistanceTo(*Finish().TeleportPoint), 0.1f);
    EXPECT_LT(DistanceTo(game.Get<MainCamera>().GetObject()), 3.5f);
}

TEST_F(RunScreens, APlayerWhoFinishesInMidAirLandsBeforeDancing)
{
    // Four units up the finish is reached in mid-air, and the runner has to come down to the
    // teleport point before the dance.
    PutAt(Finish().TeleportPoint->Position() + Axis::Up * 4.0f);
    game.Run(2.5f);
    EXPECT_TRUE(IsDancing());
    EXPECT_LT(DistanceTo(*Finish().TeleportPoint), 0.1f);
    game.Click("Victory Screen/Claim");
    game.Frames(2);
    EXPECT_FALSE(IsDancing());
}

TEST_F(RunScreens, EachCheckpointPaysOnceAndAddsTwoSecondsToItsNotice)
{
    Visit(Checkpoint(1));
    Visit(Checkpoint(2));
    // The second visit to checkpoint 1 pays nothing: two checkpoints at 3 gems each make 6.
    Visit(Checkpoint(1));
    EXPECT_EQ(game.Balance("gems"), 6);
    // Two checkpoints give the notice about four seconds. It is still there after 3.6 and gone
    // half a second later.
    game.Run(3.6f);
    EXPECT_EQ(game.TextOf("Notice/Reward"), "+3 <sprite name=\"gems\"> ");
    game.Run(0.5f);
    EXPECT_FALSE(game.TryFind("Checkpoint Notice/Notice"));
}

/// Where the runner is hurt when it reaches the finish: by a hazard there already, by one put there in the frame after,
/// or in the frame before it gets there.
enum class Hurt
{
    InTheSameFrame,
    InTheNextFrame,
    InTheFrameBefore
};

struct FinishWhileHurt : RunScreens, testing::WithParamInterface<Hurt>
{
    // Unlike the fixture's Hurt(), it leaves the hazard in place, so the test chooses how long it
    // lasts.
    Engine::Object& SpawnHazard(Vec3 at)
    {
        return game.Spawn(R"({"tag": "Damage", "Trigger": {"size": 3}})", {.position = at});
    }
};

TEST_P(FinishWhileHurt, EndsTheRunOneWayOnly)
{
    const Vec3 finish = Finish().TeleportPoint->Position();
    // Each of the three values sets it in exactly one branch below, so it is never null when it is
    // destroyed.
    Engine::Object* hazard = nullptr;
    // Before the two colons only types and namespaces are looked up, so the name means the enum
    // here and not the fixture's method Hurt().
    if (GetParam() == Hurt::InTheSameFrame)
        hazard = &SpawnHazard(finish);
    if (GetParam() == Hurt::InTheFrameBefore)
    {
        hazard = &SpawnHazard(Hero().actor->Position());
        game.Frames(1);
    }
    // Teleport is used instead of PutAt, which would run three frames and blur the moment that is
    // tested.
    Hero().actor->Teleport(finish);
    game.Frames(1);
    if (GetParam() == Hurt::InTheNextFrame)
        hazard = &SpawnHazard(finish);
    game.Frames(3);
    hazard->Destroy();
    game.Run(2.5f);

    const bool won = Level().LevelCompletedCount.Value() > 0;
    const bool failed = Level().PlayerFailCount.Value() > 0;
    // Exactly one of the two outcomes has to happen, and only its own popup may be open.
    EXPECT_NE(won, failed);
    EXPECT_EQ(game.IsOpen(ScreenIds::ParkourVictoryPopup), won);
    EXPECT_EQ(game.IsOpen(ScreenIds::ParkourFailedPopup), failed);
    // The finish wins when the hazard is met in the same frame or later. Only a hurt from the
    // frame before loses the run.
    EXPECT_EQ(failed, GetParam() == Hurt::InTheFrameBefore);
}

INSTANTIATE_TEST_SUITE_P(Moments, FinishWhileHurt,
                         testing::Values(Hurt::InTheSameFrame, Hurt::InTheNextFrame, Hurt::InTheFrameBefore));
