/*
 * Plays the started game and takes pictures at chosen moments of a run. Control is taken by hand,
 * or an Autopilot steers the player to the next place, and the time run before each Shoot decides
 * what the picture catches.
 */
#include "engine/Character/CharacterActor.h"
#include "engine/Render/Renderer.h"
#include "framework/UI/ScreenIds.h"
#include "game/Player/ParkourPlayer.h"
#include "tests/game/support/Autopilot.h"
#include "tests/shots/Studio.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Testing;

TEST(Run, Cutscene)
{
    Studio studio;
    studio.Start();
    // The waits add up, so the pictures fall 1, 3.5 and 6 seconds after Start.
    for (const char* moment : {"finish", "flight", "flight-later"})
    {
        studio.Run(1);
        studio.Shoot(moment);
        studio.Run(1.5f);
    }
}

TEST(Run, Hub)
{
    Studio studio;
    studio.Start();
    TakeControl(studio);
    studio.Run(2);
    studio.Shoot();
}

TEST(Run, Course)
{
    Studio studio({1280, 720}, true);
    studio.Start();
    Autopilot pilot(studio);
    ASSERT_TRUE(pilot.RunTo(1));
    studio.Run(0.6f);
    studio.Shoot("checkpoint");
    ASSERT_TRUE(pilot.RunTo(2));
    pilot.CrossElement(2.4f);
    studio.Shoot("element");

    // The target is 30 to the right of wherever the player stands now, so the glide shot depends
    // on where CrossElement ended.
    pilot.WalkTo(PlayerOf(studio).actor->Position() + Axis::Right * 30.0f);
    studio.Run(2.2f);
    studio.Shoot("glide");
    studio.Run(4.5f);
    studio.Shoot("failed");
}

TEST(Run, Finish)
{
    Studio studio;
    studio.Start();
    TakeControl(studio);
    PutAtFinish(studio, {0, 1, -16.5f});
    studio.Run(2);
    studio.Shoot("arch");
    PutAtFinish(studio, {0, 1, -9});
    studio.Run(2.6f);
    studio.Shoot("victory");
    studio.Click("Victory Screen/Claim");
    studio.Run(1.5f);
    studio.Shoot("way-on");
}
