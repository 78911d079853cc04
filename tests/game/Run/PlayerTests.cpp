/*
 * Checks the runner itself: how a respawn holds the input, when a fall counts, how a glide leads
 * the runner and the camera, and how the mouse and keys steer. Most tests use Runner, which adds a
 * probe for the input and a shortcut to the camera to RunFixture. The last two build their own
 * game, one online and one on the desktop. Several repeat their checks at different frame rates by
 * setting frameSeconds, since the results must not depend on the rate.
 */
#include "engine/Core/Math.h"
#include "engine/Core/Time.h"
#include "engine/Device/Input.h"
#include "engine/Scene/Placement.h"
#include "framework/Camera/Cameras.h"
#include "framework/Input/IInputService.h"
#include "framework/Player/PlayerModel.h"
#include "framework/UI/IUIService.h"
#include "game/Pickups/Present.h"
#include "tests/game/Run/RunFixture.h"
#include "tests/game/support/OnlineGame.h"

using namespace Engine;
using namespace Korvane;
using namespace Tamberlo;
using namespace Testing;

namespace
{

struct Runner : RunFixture
{
    bool HasControl()
    {
        // Writes a value and reads it back. While a respawn holds the input, the write does not
        // come through and the answer is false.
        game.Get<IInputService>().Set("Probe", true);
        return game.Get<IInputService>().GetBool("Probe");
    }

    Object& Eye() { return game.Get<MainCamera>().GetObject(); }
};

} // namespace

TEST_F(Runner, EveryRespawnHoldsTheInputUntilItEndsOrThePlayerIsDestroyed)
{
    Start();
    Hero().Teleport(*Checkpoint(0).TeleportPoint);
    game.Run(0.3f);
    // The second respawn starts while the first is still running. At the check below the first is
    // 0.6 seconds old and would be over, so its end must not give the input back while the second
    // still holds it.
    Hero().Teleport(*Checkpoint(0).TeleportPoint);
    game.Run(0.3f);
    EXPECT_FALSE(HasControl());
    game.Run(0.3f);
    EXPECT_TRUE(HasControl());

    Hero().Teleport(*Checkpoint(0).TeleportPoint);
    // Destroyed in the middle of a respawn, the player can no longer end it, yet the input must
    // not stay held.
    Hero().GetObject().Destroy();
    game.Frames();
    EXPECT_TRUE(HasControl());
}

TEST_F(Runner, AFallCountsOnlyASixthOfASecondAfterARespawnAtAnyFrameRate)
{
    Start();
    const Time& time = game.Get<Time>();
    // A respawn point far below the course, so the runner is already deep enough to fail when the
    // respawn ends.
    Object& deep = game.Spawn("{}", {.position = Vec3{60, -40, 0}});
    for (const int rate : {30, 60, 144, 240})
    {
        game.frameSeconds = 1.0 / rate;
        Hero().Teleport(deep);
        ASSERT_TRUE(game.RunUntil([&] { return !Hero().IsRespawning(); }));
        const double respawned = time.now;
        ASSERT_TRUE(game.RunUntil([&] { return Hero().HasFailed(); }));
        // The failure can only be seen at a frame, so one frame of slack is allowed: at 30 frames
        // a second that is 0.033 around 0.167 seconds.
        EXPECT_NEAR(time.now - respawned, 1.0 / 6, 1.0 / rate + 1e-3) << rate;
        // Lets the failure play out and closes its screen, so that the next rate starts without
        // it.
        game.Run(7);
        game.Get<IUIService>().CloseAllNonHUDScreens();
    }
}

TEST_F(Runner, AGlideLeadsTheWayTheRunnerFellWithItsCoinsAndViewAndHoldsTheCameraUntilThePlayerIsDestroyed)
{
    Start();
    game.Frames(10);
    for (const float yaw : {140.0f, -90.0f})
    {
        SCOPED_TRACE(yaw);
        Hero().actor->SetYaw(yaw);
        // Beside the course and below it, which starts the coin game. Its field must point the way
        // the runner faced.
        PutAt({40, -8, 0});
        const Object& field = game.Find("Coin Mini Game");
        EXPECT_NEAR(DeltaAngle(YawOf(field.Forward()), yaw), 0, 0.5f);
        const Vec3 entry = Hero().actor->Position();
        game.Run(2);
        EXPECT_TRUE(game.Get<PlayerModel>().IsCameraLocked);
        EXPECT_NEAR(DeltaAngle(YawOf(Eye().Forward()), yaw), 0, 1);
        EXPECT_NEAR(DeltaAngle(YawOf(Hero().actor->Position() - entry), yaw), 0, 1);
        // In the field's own space z runs along the flight and x across it, so the same checks
        // hold for both headings.
        const Vec3 flown = field.ToLocal(Hero().actor->Position());
        const Vec3 firstCoin = field.Find("Coins")->Children().front()->LocalPosition();
        EXPECT_GT(flown.z, firstCoin.z) << "it has flown into the field, not beside it";
        EXPECT_NEAR(flown.x, 0, 0.1f);

        game.Run(5);
        game.Get<IUIService>().CloseAllNonHUDScreens();
        // Back on the course, and out of the respawn, before the next heading is set.
        Hero().Teleport(*Checkpoint(0).TeleportPoint);
        ASSERT_TRUE(game.RunUntil([&] { return !Hero().IsRespawning(); }));
        game.Run(0.3f);
    }

    // A third glide, broken off by a hazard and then by destroying the player, must not leave the
    // camera locked.
    Hero().actor->Teleport({40, -8, 0});
    game.Frames(3);
    Hurt();
    EXPECT_EQ(Level().PlayerFailCount.Value(), 2);
    Hero().GetObject().Destroy();
    game.Frames();
    EXPECT_FALSE(game.Get<PlayerModel>().IsCameraLocked);
}

TEST_F(Runner, APresentTouchedTwiceInOneStepOpensOnceAndItsContentIsCaughtOnlyAfterItsFlight)
{
    Start();
    const int& gifts = Count<GiftCollectedEvent>();
    Object& gift = game.Find("Main Gift");
    TriggerListener& present = gift.Require<Present>();
    // The listener is called directly, twice with no frame between, as when two contacts arrive in
    // one step.
    present.OnTriggerEnter(*Hero().actor);
    present.OnTriggerEnter(*Hero().actor);
    EXPECT_EQ(gifts, 1);

    const int& pickups = Count<CoinCollectedEvent>();
    // The runner stands where the content comes out, so only the flight delays the catch: nothing
    // after 0.4 seconds, one pickup after 0.8.
    PutAt(gift.Position());
    game.Run(0.4f);
    EXPECT_EQ(pickups, 0);
    game.Run(0.4f);
    EXPECT_EQ(pickups, 1);
}

TEST_F(Runner, NeitherTheRiderOfAPlatformNorTheCameraJitters)
{
    Start();
    Object& platform = game.Spawn(R"({"position": [100, 0, 0], "ContinuousRotation": {"rotationSpeed": 15},
                                      "children": [{"position": [20, 0, 0], "Collider": {"size": [6, 2, 6]}}]})");
    PutAt({120, 1.1f, 0});
    for (const int rate : {30, 60, 144})
    {
        game.frameSeconds = 1.0 / rate;
        game.Run(2);
        // The place on the platform in its own space, which stays the same as long as the rider is
        // carried along exactly.
        const Vec3 seat = platform.ToLocal(Hero().GetObject().Position());
        // The arc covered in one frame: 15 degrees are 0.262 radians, so at 20 units from the axis
        // the rider moves 5.24 units a second, or 0.087 a frame at 60. The camera must keep the
        // same pace within three percent.
        const float pace = glm::radians(15.0f) * glm::length(Vec2{seat.x, seat.z}) / rate;
        for (int frame = 0; frame < rate; ++frame)
        {
            const Vec3 eyeBefore = Eye().Position();
            game.Frames();
            ASSERT_LT(glm::distance(platform.ToLocal(Hero().GetObject().Position()), seat), 0.005f) << rate;
            ASSERT_NEAR(glm::distance(Eye().Position(), eyeBefore), pace, pace * 0.03f) << rate;
        }
    }
}

TEST(RemoteRunner, WithTheGliderSwitchedOffAFallFailsAtOnce)
{
    OnlineGame game;
    game.SetValue("GLIDER_MINI_GAME_DISABLED", true);
    game.StartOnline();
    TakeControl(game);
    PlayerOf(game).actor->Teleport({40, -8, 0});
    game.Frames(3);
    EXPECT_TRUE(game.IsOpen(ScreenIds::ParkourFailedPopup));
    EXPECT_FALSE(game.TryFind("Coin Mini Game"));
}

TEST(DesktopRunner, OnlyADragTurnsTheCameraAndTheKeysRunTheWayItLooks)
{
    Game game;
    TakeControl(game);
    game.Run(1);
    Input& input = game.Get<Input>();
    const Object& eye = game.Get<MainCamera>().GetObject();

    // Travel made before the button is held, even in the frame that presses it, must not turn the
    // view.
    input.AddMouseTravel({500, 0});
    input.Press(Key::MouseLeft);
    game.Frames();
    EXPECT_NEAR(YawOf(eye.Forward()), 0, 0.1f);

    // 360 units of travel turn the view by 90 degrees. The 5000 units of vertical travel would be
    // several full turns at that rate, so the check on the up vector shows that the tilt is
    // limited.
    input.AddMouseTravel({360, -5000});
    input.Press(Key::W);
    game.Run(0.5f);
    EXPECT_NEAR(YawOf(eye.Forward()), 90, 0.1f);
    EXPECT_GT(eye.Up().y, 0.2f);
    EXPECT_NEAR(YawOf(PlayerOf(game).actor->Velocity()), 90, 1);
}
