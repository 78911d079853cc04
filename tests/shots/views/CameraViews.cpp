#include "engine/Character/CharacterActor.h"
#include "engine/Core/Math.h"
#include "engine/Scene/Spawner.h"
#include "framework/Skins/Commands/WearingCommands.h"
#include "framework/Skins/Logic/ISkinsRegistry.h"
#include "game/Bots/AIFollowPathBehaviour.h"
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
    Autopilot pilot(studio);
    const auto walkOff = [&](int element, Vec3 from, Vec3 to, float seconds)
    {
        PutRunner(studio, element, from, 1);
        const Object& frame = LevelOf(studio).CurrentCheckpoints.at(element)->nextElement->GetObject();
        pilot.WalkTo(frame.ToWorld(to), seconds);
    };
    // Off the start against the first toy block, a moment after the drop begins and once well down its side, and off
    // that block into the gap before the pink one.
    walkOff(1, {0, 0.05f, 3.6f}, {0, 0, 8}, 0.55f);
    studio.Shoot("against-toy-block");
    walkOff(1, {0, 0.05f, 3.6f}, {0, 0, 8}, 0.75f);
    studio.Shoot("toy-block");
    walkOff(1, {0, 0.05f, 8.8f}, {-1, 0, 14}, 0.75f);
    studio.Shoot("pink-block");
    // Off the top of the first flight of piano keys, into the gap below the next.
    walkOff(6, {0, 2.15f, 12.45f}, {0, 0, 20}, 0.55f);
    studio.Shoot("under-keys");
    // A lollipop between the eye and the runner at the foot of the cake.
    PutRunner(studio, 2, {2.6f, 0.05f, 7.5f}, 1.5f);
    studio.Shoot("lollipop");
    // A bot in the fox's fur just behind this runner, standing still.
    PutRunner(studio, 2, {0, 0.05f, 6}, 1.5f);
    Object& bot = studio.Get<Spawner>().Spawn("Tamberlo/Prefabs/Bots/Parkour Bot");
    bot.Get<AIFollowPathBehaviour>()->SetEnabled(false);
    const Object& runner = PlayerOf(studio).actor->GetObject();
    CharacterActor& botActor = *bot.Get<CharacterActor>();
    botActor.SetYaw(YawOf(runner.Forward()));
    botActor.Teleport(runner.Position() - runner.Forward() * 2.2f);
    studio.Send(Korvane::ApplySkinCommand{studio.Get<Korvane::ISkinsRegistry>().IdSkinMap().Get("body_fox"),
                                          bot.Get<Korvane::ISkinApplicator>()});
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
