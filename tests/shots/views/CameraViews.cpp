#include "engine/Character/CharacterActor.h"
#include "engine/Scene/Spawner.h"
#include "game/Level/LevelCheckpoint.h"
#include "game/Level/LevelElement.h"
#include "game/Level/ParkourLevelModel.h"
#include "game/Player/ParkourPlayer.h"
#include "tests/game/support/Autopilot.h"
#include "tests/shots/Studio.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Tamberlo;
using namespace Testing;

namespace
{

/// Puts the runner at a place in the frame of the course's element of that number, facing along it, and lets the
/// follow camera settle for `seconds`.
void PutRunner(Studio& studio, int element, Vec3 place, float seconds)
{
    const Object& frame = LevelOf(studio).CurrentCheckpoints.at(element)->nextElement->GetObject();
    CharacterActor& actor = *PlayerOf(studio).actor;
    actor.SetYaw(YawOf(frame.Forward()));
    actor.Teleport(frame.ToWorld(place));
    studio.Run(seconds);
}

} // namespace

// Where the follow camera used to lose the runner on the first course.
TEST(Camera, Places)
{
    Studio studio;
    studio.Start();
    TakeControl(studio);
    // Falling in the gap before the first toy block, and before the pink one.
    PutRunner(studio, 1, {0, -0.6f, 5.9f}, 0.25f);
    studio.Shoot("toy-block");
    PutRunner(studio, 1, {-1, 0.2f, 11.8f}, 0.2f);
    studio.Shoot("pink-block");
    // Under the piano keys.
    PutRunner(studio, 6, {0, -0.8f, 9}, 0.3f);
    studio.Shoot("under-keys");
    // A lollipop between the eye and the runner at the foot of the cake.
    PutRunner(studio, 2, {2.6f, 0.05f, 7.5f}, 1.5f);
    studio.Shoot("lollipop");
    // Another runner just behind this one.
    PutRunner(studio, 2, {0, 0.05f, 6}, 1.5f);
    Object& other = studio.Get<Spawner>().Spawn("Player/Character Model");
    other.SetPose(PlayerOf(studio).actor->Position() - Axis::Forward * 2.2f, NoRotation);
    studio.Run(0.5f);
    studio.Shoot("bot-behind");
}

TEST(Camera, CourseUpright)
{
    Studio studio({540, 1080}, true);
    studio.Start();
    Autopilot pilot(studio);
    ASSERT_TRUE(pilot.RunTo(1));
    studio.Run(0.6f);
    studio.Shoot();
}
