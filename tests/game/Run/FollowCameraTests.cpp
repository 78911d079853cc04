#include "engine/Core/Math.h"
#include "framework/Ads/Data/AdsModel.h"
#include "framework/Camera/Cameras.h"
#include "framework/Input/IInputService.h"
#include "game/Level/LevelCheckpoint.h"
#include "tests/game/Run/RunFixture.h"
#include "tests/game/support/CameraWatch.h"

using namespace Engine;
using namespace Korvane;
using namespace Testing;

using FollowCamera = RunFixture;

// The benchmark holds the whole part to these goals; this is its shorter walk, over the hub and two elements.
TEST_F(FollowCamera, KeepsTheRunnerInSightFromOutsideEverythingWithoutJumps)
{
    Start(R"({"partElementsCount": 2, "startCutsceneActive": false})");
    game.Get<AdsModel>().IsInterDisabled.Set(true);
    Autopilot pilot(game);
    const CameraWatch watch(game);
    TourCourse(game, pilot, 2);

    const CameraFigures& figures = watch.Figures();
    EXPECT_GT(figures.frames, 1000);
    EXPECT_GE(figures.RunnerSeenPercent(), 99.5);
    EXPECT_EQ(figures.eyeInsideFrames, 0);
    EXPECT_EQ(figures.viewJumpFrames, 0);
    // The player's camera keeps from 20 degrees above the horizon to 70 below it.
    EXPECT_GE(figures.pitchMinDegrees, -20.1f);
    EXPECT_LE(figures.pitchMaxDegrees, 70.1f);
    if (HasFailure())
        fmt::print("{} frames, {} inside, {} jumps, pitch {} to {}\n", figures.frames, figures.eyeInsideFrames,
                   figures.viewJumpFrames, figures.pitchMinDegrees, figures.pitchMaxDegrees);
    if (HasFailure())
        for (const std::string& fault : figures.faults)
            fmt::print("{}\n", fault);
}

// Off the start into the gap before the first block with the stick held forward: the view turns along the gap to keep
// the runner in sight, while the stick keeps the heading that the player gave the camera.
TEST_F(FollowCamera, TurnsAlongAGapThatTheRunnerDropsIntoWhileTheStickKeepsItsHeading)
{
    Start(R"({"partElementsCount": 2, "startCutsceneActive": false})");
    const Object& frame = Checkpoint(1).nextElement->GetObject();
    Hero().actor->SetYaw(YawOf(frame.Forward()));
    Hero().actor->Teleport(frame.ToWorld({0, 0.05f, 3.6f}));
    game.Run(1);

    game.Get<IInputService>().Set("Movement", Vec2{0, 1}, false);
    const Object& eye = game.Get<MainCamera>().GetObject();
    float viewTurned = 0;
    float runnerTurned = 0;
    const auto awayFromAhead = [&](Vec3 way) { return std::abs(DeltaAngle(YawOf(way), YawOf(frame.Forward()))); };
    for (int step = 0; step < 45; ++step)
    {
        game.Frames();
        viewTurned = std::max(viewTurned, awayFromAhead(eye.Forward()));
        runnerTurned = std::max(runnerTurned, awayFromAhead(Hero().actor->GetObject().Forward()));
    }
    EXPECT_GT(viewTurned, 45);
    EXPECT_LT(runnerTurned, 2);
}
