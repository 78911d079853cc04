/*
 * Launches the whole game and checks what a start shows from outside: the course of the loading
 * bar, the frame rate, the first scene, the first-launch flag and the logged lines. The first test
 * builds the game unstarted, so that it can read the view before a frame has run.
 */
#include "engine/Core/Time.h"
#include "engine/Scene/Scenes.h"
#include "framework/Environment/IEnvironmentService.h"
#include "framework/UI/LoadingView.h"
#include "tests/game/support/Game.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Korvane;
using namespace Testing;

TEST(StartUp, TheBarFallsBackOnceAndThenRisesUntilTheFirstSceneIsLoadedAtTheShippedFrameRate)
{
    Game game({.start = false});
    game.Launch();
    const LoadingView& view = game.Get<LoadingView>();
    std::vector<float> falls;
    std::set<int> frameRates;
    // The cap of 600 frames ends the loop when loading never completes, so the check of `IsShown`
    // below fails instead of the test hanging.
    for (int frame = 0; frame < 600 && view.IsShown(); ++frame)
    {
        frameRates.insert(game.Get<Time>().targetFrameRate);
        const float before = view.Progress();
        game.Frames();
        // Both ends of a fall are kept: one fall gives two entries, and a second would make four
        // and break the comparison.
        if (view.Progress() < before)
            falls.insert(falls.end(), {before, view.Progress()});
    }

    EXPECT_EQ(falls, (std::vector{0.19f, 0.10f}));
    // Where no display holds the frames to its refresh, nothing else would.
    EXPECT_EQ(frameRates, std::set{60});
    EXPECT_FALSE(view.IsShown());
    EXPECT_EQ(game.Get<Scenes>().ActiveName(), "Parkour");
    EXPECT_EQ(game.Get<Time>().targetFrameRate, 60);
}

TEST(StartUp, OnlyTheFirstLaunchIsTheFirst)
{
    Game game;
    EXPECT_TRUE(game.Get<IEnvironmentService>().IsFirstLaunch());
    game.Restart();
    EXPECT_FALSE(game.Get<IEnvironmentService>().IsFirstLaunch());
}

TEST(StartUp, AStartAsShippedSaysThatRemoteConfigurationIsOffAndLogsNoFailure)
{
    Game game;

    EXPECT_THAT(game.lines, testing::Contains(testing::HasSubstr("Remote configuration is off: no address is set")));
    // Words as in a message, not in a name such as that of a pool.
    EXPECT_THAT(game.lines,
                testing::Each(testing::Not(testing::ContainsRegex("[Ee]rror|[Ff]ail(s|ed|ure)?([^_a-z]|$)"))));
}
