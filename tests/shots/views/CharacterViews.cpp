/*
 * Pictures the character's clips as still moments, and its shadow on a platform. The clip sheets
 * set each model's speed so that one frame carries it to its moment, while the shadow test lets
 * time run and catches a jump in the air.
 */
#include "engine/Animation/Animator.h"
#include "engine/Assets/Assets.h"
#include "engine/Character/CharacterActor.h"
#include "engine/Core/Math.h"
#include "engine/Scene/Spawner.h"
#include "tests/shots/Studio.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Testing;

namespace
{

/// A row for each clip, with its moments from left to right.
void ShootClips(std::string_view detail, std::initializer_list<const char*> clips)
{
    // The moments divide the clip evenly from its start and leave out its end: a clip of 0.8
    // seconds is shown at 0, 0.1 and so on to 0.7.
    constexpr int Moments = 8;
    Studio studio({1800, 1200});
    studio.Spawn(R"({"position": [0, 0, -24], "Camera": {"fieldOfView": 22, "background": "#bfe3ff"}})");

    float y = 2.5f;
    for (const char* clip : clips)
    {
        const float length = studio.Get<Assets>().Load<AnimationClip>(std::string("Player/Clips/") + clip)->length;
        for (int moment = 0; moment < Moments; ++moment)
        {
            // Models stand from x -6 to 1.7 x 7 - 6 = 5.9. The word "side" also picks the yaw; any
            // other detail gets 165 degrees.
            Animator& animator = studio.Get<Spawner>().Spawn<Animator>(
                "Player/Animated Model",
                {.position = Vec3(1.7f * moment - 6, y, 0), .rotation = Yaw(detail == "side" ? 110 : 165)});
            // For a clip of 0.8 seconds, moment 4 is at 0.4; with frames of 1/60 second the speed
            // is 0.4 x 60 = 24. Moment 0 gets a speed of 0 and stays at the start.
            animator.Play(clip);
            // All of them reach their moment in the one frame that is shot.
            animator.SetSpeed(clip, length * moment / Moments / static_cast<float>(studio.frameSeconds));
        }
        y -= 2.3f;
    }
    studio.Shoot(detail);
}

TEST(Character, Clips)
{
    ShootClips("side", {"Run", "Jump", "Flip", "Land"});
    ShootClips("front", {"Idle", "Fall", "Glide", "Dance"});
}

TEST(Character, Shadow)
{
    Studio studio;
    studio.Spawn(R"({"position": [0, 4, -6], "rotation": [22, 0, 0], "Camera": {}})");
    studio.Spawn(R"({"position": [0, -0.5, 0], "Collider": {"size": [9, 1, 6]}, "MeshRenderer": {"mesh":
                     {"shape": "Box", "size": [9, 1, 6], "color": "#6fd843", "pattern": "Checks"}}})");
    // The platform's top is at y 0 and its edges at x -4.5 and 4.5, so the next character stands
    // 0.3 from the edge.
    studio.Get<Spawner>().Spawn("Player/Character", {.position = Vec3(-1.5f, 0, 0)});
    // Its shadow draws in from the edge, over which it would hang.
    studio.Get<Spawner>().Spawn("Player/Character", {.position = Vec3(4.2f, 0, -1)});
    auto& jumper = studio.Get<Spawner>().Spawn<CharacterActor>("Player/Character", {.position = Vec3(1.5f, 0, 0)});
    // Time to settle on the platform before the launch; the picture comes a quarter of a second
    // after it.
    studio.Run(0.3f);
    jumper.Launch({0, 10, 0});
    studio.Run(0.25f);
    studio.Shoot();
}

} // namespace
