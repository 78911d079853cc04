/*
 * Plays longer stretches of the game the way a player would, with an Autopilot that walks and
 * steers the runner. One test goes from the cut-scene over the hub, a glide, a hazard and the
 * finish into the next part, then restarts the game and compares the progress. The others ride the
 * two lifts to the main gift and skip the cut-scene. The steps build on each other, so an early
 * failure that breaks the route ends the test.
 */
#include "engine/Core/Math.h"
#include "engine/Render/Renderer.h"
#include "engine/Scene/Placement.h"
#include "framework/Ads/Data/AdsModel.h"
#include "framework/Camera/Cameras.h"
#include "tests/game/Run/RunFixture.h"

using namespace Engine;
using namespace Korvane;
using namespace Tamberlo;
using namespace Testing;

using Playthrough = RunFixture;

TEST_F(Playthrough, FromTheCutsceneToTheNextPartAndOverARestart)
{
    // The game is started directly and not through the fixture's Start, whose configuration turns
    // the cut-scene off.
    game.Start();
    game.Get<AdsModel>().IsInterDisabled.Set(true);
    game.Frames(3);
    EXPECT_FALSE(game.Get<UICamera>().IsActive());
    ASSERT_TRUE(game.RunUntil([&] { return !game.TryFind("Skip Cutscene"); }, 20));
    Autopilot pilot(game);
    const int& gifts = Count<GiftCollectedEvent>();
    const int& pickups = Count<CoinCollectedEvent>();

    // The present by the way, and what jumps out of it.
    Object& present = game.Find("Hub/Present");
    // Copied before the walk, since the present opens on the way and the landing is needed
    // afterwards.
    const Vec3 landing = present.Find("Landing")->Position();
    pilot.WalkTo(present.Position());
    game.Run(1);
    pilot.WalkTo(landing);
    EXPECT_EQ(gifts, 1);
    EXPECT_EQ(pickups, 1);
    pilot.WalkTo({0, 0, 8});

    ASSERT_TRUE(pilot.RunTo(1));
    EXPECT_EQ(game.TextOf("Progress/Current"), "1");

    // Off the side, through the coins, and back.
    const int beforeGlide = pickups;
    // Thirty units to the side leave the course, and the fall turns into a glide.
    pilot.WalkTo(Hero().actor->Position() + Axis::Right * 30.0f);
    ASSERT_TRUE(Hero().IsGliding());
    game.Run(5.8f);
    EXPECT_FALSE(game.IsOpen(ScreenIds::ParkourFailedPopup));
    EXPECT_GE(pickups, beforeGlide + 3);
    pilot.Continue();
    EXPECT_LT(DistanceTo(*Checkpoint(1).TeleportPoint), 0.1f);
    EXPECT_FALSE(game.TryFind("Coin Mini Game"));

    game.Spawn(R"({"tag": "Damage", "Trigger": {"size": 1}})",
               {.position = Checkpoint(1).GetObject().ToWorld({3, 1, 0})});
    pilot.WalkTo(Checkpoint(1).GetObject().ToWorld({3, 0, 0}));
    EXPECT_TRUE(game.IsOpen(ScreenIds::ParkourFailedPopup));
    pilot.Continue();
    // One failure from the glide and one from the hazard.
    EXPECT_EQ(Level().PlayerFailCount.Value(), 2);

    ASSERT_TRUE(pilot.RunToFinish());
    const std::int64_t beforePrize = game.Balance("coins");
    game.Run(3);
    game.Click("Victory Screen/Claim");
    EXPECT_GT(game.Balance("coins"), beforePrize);

    // The finish of this part becomes the first checkpoint of the next, so the handle is kept to
    // compare the two after the portal.
    const Handle<LevelCheckpoint> hub = &Finish();
    game.Run(1);
    pilot.WalkTo(game.Find("Finish/Portal").Position());
    game.Run(1);
    ASSERT_EQ(&Checkpoint(0), hub.Get());
    // A dot product above 0.9 means that the camera looks within about 26 degrees of the way the
    // hub faces.
    EXPECT_GT(glm::dot(game.Get<MainCamera>().GetObject().Forward(), hub->GetObject().Forward()), 0.9f);
    ASSERT_TRUE(pilot.RunTo(1));

    // Asks the game and Level() anew at each call, so the second call reads what the restarted
    // game has loaded rather than objects from before the restart.
    const auto progress = [&]
    {
        return std::vector<std::int64_t>{game.Balance("coins"), game.Balance("gems"),
                                         Level().LevelCompletedCount.Value(), Level().PlayerFailCount.Value(),
                                         Level().CheckpointActivatedCount.Value()};
    };
    const std::vector<std::int64_t> before = progress();
    game.Restart();
    EXPECT_EQ(progress(), before);
    EXPECT_EQ(Level().LevelCompletedCount.Value(), 1);
    EXPECT_EQ(Level().CheckpointActivatedCount.Value(), 8);
}

TEST_F(Playthrough, TheFanAndTheJumpPadEachLeadUpToTheMainGift)
{
    Start();
    Autopilot pilot(game);
    const int& fan = Count<ShowroomFanTriggeredEvent>();
    const int& pad = Count<ShowroomJumpPadTriggeredEvent>();
    const int& gift = Count<ShowroomMainGiftCollectedEvent>();
    // Copied, because the gift is collected on the first round and the second still needs to know
    // where it was.
    const Vec3 top = game.Find("Main Gift").Position();

    for (const char* lift : {"Hub/Fan", "Hub/Jump Pad"})
    {
        // Both lifts are approached from the same spot.
        PutAt({0, 1, 9.6f});
        pilot.WalkTo(game.Find(lift).Position());
        ASSERT_TRUE(game.RunUntil([&] { return Hero().actor->Position().y > top.y - 0.5f; }, 3)) << lift;
        // In the air the runner is steered level towards the gift for half a second at 60 frames,
        // with one press at frame 20.
        for (int frame = 0; frame < 30; ++frame)
            pilot.Steer(NormalizeOrZero(ProjectOnPlane(top - Hero().actor->Position(), Axis::Up)), frame == 20);
        pilot.WalkTo(top);
        game.Run(1);
        EXPECT_NEAR(Hero().actor->Position().y, top.y, 0.1f) << lift;
    }
    // Each lift has been used once, and the gift, though reached twice, is collected once.
    EXPECT_EQ(std::tie(fan, pad, gift), std::tuple(1, 1, 1));
}

TEST_F(Playthrough, SkippingTheCutsceneGivesTheInterfaceBackAtOnceAndTheFogSoonAfter)
{
    ConfigureRun(game, R"({"fogDensity": 0.02, "skipElementsFactor": 0})");
    const Fog& fog = game.Get<Renderer>().environment.fog;
    // Read before the game starts, because the cut-scene replaces it with its own density. The
    // reference above keeps showing the current value.
    const float usual = fog.density;
    game.Start();
    game.Frames(3);
    EXPECT_EQ(fog.density, 0.02f);

    game.Click("Skip Cutscene");
    game.Frames(2);
    EXPECT_TRUE(game.Get<UICamera>().IsActive());
    EXPECT_FALSE(game.TryFind("Skip Cutscene"));
    // Screens that open once the cut-scene is gone are closed before the wait for the fog.
    game.Get<IUIService>().CloseAllNonHUDScreens();
    game.Run(2.1f);
    EXPECT_EQ(fog.density, usual);
    EXPECT_LT(DistanceTo(game.Get<MainCamera>().GetObject()), 10);
}
