#include "framework/Ads/Data/AdsModel.h"
#include "tests/game/Run/RunFixture.h"
#include "tests/game/support/CameraWatch.h"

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
