#include "engine/Render/Cameras/Camera.h"
#include "engine/Render/Cameras/VirtualCamera.h"
#include "tests/support/Rig.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Testing;

namespace
{

struct Cameras : testing::Test
{
    Rig rig;
    Object& eye = rig.Spawn(R"({"Camera": {}})");
    Object& target = rig.Spawn("{}");
    Object& follower = rig.Spawn(R"({"VirtualCamera": {"offset": [0, 0, -6], "damping": 0.2}})");

    Cameras() { follower.Require<VirtualCamera>().follow = &target; }
};

TEST_F(Cameras, TheHighestPriorityTakesTheViewByABlendAndGivesItBack)
{
    rig.Frames();
    EXPECT_FLOAT_EQ(eye.Position().z, -6);

    Object& flight = rig.Spawn(
        R"({"position": [0, 12, 10], "VirtualCamera": {"priority": 100, "fieldOfView": 70, "blendTime": 1}})");
    rig.Spawn(R"({"position": [0, 0, 99], "VirtualCamera": {"priority": 1}})");
    rig.Run(0.5f);
    EXPECT_NEAR(eye.Position().z, 2, 0.01f);
    rig.Run(0.6f);
    EXPECT_FLOAT_EQ(eye.Position().z, 10);
    EXPECT_FLOAT_EQ(eye.Require<Camera>().lens.fieldOfView, 70);

    flight.SetActive(false);
    rig.Frames();
    EXPECT_GT(eye.Position().z, 9);
    rig.Run(1);
    EXPECT_FLOAT_EQ(eye.Position().z, -6);
}

TEST_F(Cameras, TheViewCutsBackToAFollowerRatherThanPassThroughItsTarget)
{
    rig.Frames();
    Object& front = rig.Spawn(R"({"position": [0, 0, 6], "VirtualCamera": {"priority": 100, "blendTime": 0}})");
    rig.Frames();
    EXPECT_FLOAT_EQ(eye.Position().z, 6);

    front.SetActive(false);
    float nearest = INFINITY;
    for (int frame = 0; frame < 60; ++frame)
    {
        rig.Frames();
        nearest = std::min(nearest, glm::distance(eye.Position(), target.Position()));
    }
    EXPECT_GT(nearest, 5.9f);
    EXPECT_NEAR(eye.Position().z, -6, 0.01f);
}

TEST_F(Cameras, AFollowerKeepsASteadyDistanceOverUnevenFramesAndGoesAlongWithATeleport)
{
    for (int frame = 0; frame < 300; ++frame)
    {
        rig.frameSeconds = 1.0 / std::array{30, 144, 60}[frame % 3];
        target.SetPosition(target.Position() + Axis::Forward * 7.0f * static_cast<float>(rig.frameSeconds));
        rig.Frames();
        if (frame > 200)
        {
            ASSERT_NEAR(target.Position().z - eye.Position().z, 6 + 7 * 0.2f, 1e-3f);
        }
    }
    target.SetPosition({0, 0, 500});
    rig.Frames();
    EXPECT_FLOAT_EQ(eye.Position().z, 494);
}

TEST_F(Cameras, AFollowerThatTrailsAFallingTargetLooksDownAfterIt)
{
    rig.Frames();
    for (int frame = 0; frame < 30; ++frame)
    {
        target.SetPosition(target.Position() - Axis::Up * 10.0f / 60.0f);
        rig.Frames();
    }
    EXPECT_GT(eye.Position().y, target.Position().y + 1);
    EXPECT_GT(glm::dot(eye.Rotation() * Axis::Forward, glm::normalize(target.Position() - eye.Position())), 0.9999f);
}

TEST_F(Cameras, AFollowerComesInFrontOfAWallAtOnceAndBacksOutGently)
{
    rig.Frames();
    Object& wall = rig.Spawn(R"({"position": [0, 0, -4], "Collider": {"size": [9, 9, 2]}})");
    rig.Frames();
    EXPECT_NEAR(eye.Position().z, -2.65f, 0.05f);

    wall.DestroyNow();
    rig.Frames();
    EXPECT_GT(eye.Position().z, -3.2f);
    rig.Run(3);
    EXPECT_NEAR(eye.Position().z, -6, 0.01f);
}

TEST_F(Cameras, AFollowerLooksThroughAWallRatherThanComeCloserThanItsClosest)
{
    Object& close =
        rig.Spawn(R"({"VirtualCamera": {"priority": 20, "blendTime": 0, "offset": [0, 1, -6], "closest": 1.6}})");
    close.Require<VirtualCamera>().follow = &target;
    // From inside a wall, or just behind its back within the near plane, it sees none of it, and it comes nearer for a
    // thinner one; behind a wall too thin for that it would see only its back.
    const struct
    {
        float thickness;
        float distance;
    } cases[] = {{2, 1.6f}, {0.5f, 1.36f}, {0.1f, 0.4f}};
    for (const auto& [thickness, distance] : cases)
    {
        Object& wall = rig.Spawn(fmt::format(R"({{"Collider": {{"size": [9, 9, {}]}}}})", thickness),
                                 {.position = Vec3(0, 0, -0.75f - thickness / 2)});
        rig.Run(1);
        EXPECT_NEAR(glm::distance(eye.Position(), target.Position()), distance, 0.02f) << thickness;
        // Not risen either, since no rise would have left it enough room.
        EXPECT_NEAR(eye.Position().y, distance / std::sqrt(37.0f), 0.01f) << thickness;
        wall.DestroyNow();
        rig.Run(3);
    }
}

TEST_F(Cameras, AFollowerStaysBackWhenAPostOnlyBrushesItsWayOrIsThinEnoughToSeePast)
{
    // A post that the camera's room brushes at the target's shoulder, where the view would be, or in the line of
    // sight; and a stem straight in the line of sight, with the target in view on both sides of it.
    const struct
    {
        float width;
        Vec3 post;
        float z;
    } cases[] = {{0.4f, {0.5f, 0, -2}, -6},
                 {0.4f, {0.5f, 0, -6}, -5.63f},
                 {0.4f, {0.1f, 0, -2}, -1.45f},
                 {0.15f, {0, 0, -2}, -6}};
    for (const auto& [width, post, z] : cases)
    {
        Object& obstacle =
            rig.Spawn(fmt::format(R"({{"Collider": {{"size": [{0}, 9, {0}]}}}})", width), {.position = post});
        rig.Frames();
        EXPECT_NEAR(eye.Position().z, z, 0.05f) << width << " at " << post.x << ", " << post.z;
        obstacle.DestroyNow();
        rig.Run(3);
    }
}

TEST_F(Cameras, AFollowerRisesOverALowWallBehindItsTargetAndSettlesOnceItIsGone)
{
    rig.Frames();
    Object& wall = rig.Spawn(R"({"position": [0, 0, -4], "Collider": {"size": [9, 2, 2]}})");
    rig.Frames();
    EXPECT_GT(eye.Position().z, -2.7f);
    rig.Run(2);
    // Over the wall rather than pressed against the target's back, and looking down at it.
    EXPECT_GT(eye.Position().y, 1.5f);
    EXPECT_NEAR(glm::distance(eye.Position(), target.Position()), 6, 0.01f);
    EXPECT_LT((eye.Rotation() * Axis::Forward).y, -0.3f);

    wall.DestroyNow();
    rig.Run(3);
    EXPECT_NEAR(eye.Position().y, 0, 0.01f);
    EXPECT_NEAR(eye.Position().z, -6, 0.01f);
}

TEST_F(Cameras, AFollowerDipsUnderAnOverhangThatLeavesNoRoomAboveAndSettlesOnceItIsGone)
{
    Object& high = rig.Spawn(R"({"VirtualCamera": {"priority": 20, "blendTime": 0, "offset": [0, 2.5, -6.2],
                                 "tilt": 14.5, "closest": 1.6}})");
    high.Require<VirtualCamera>().follow = &target;
    // A flower's head, say, just over the runner's and reaching far behind it.
    Object& overhang = rig.Spawn(R"({"position": [0, 2.4, -4.5], "Collider": {"size": [9, 4, 8]}})");
    rig.Run(1);
    EXPECT_LT(eye.Position().y, -0.5f);
    EXPECT_GT(glm::distance(eye.Position(), target.Position()), 6.5f);
    // Looking up at the target, and still straight at it.
    EXPECT_GT((eye.Rotation() * Axis::Forward).y, 0.1f);
    EXPECT_GT(glm::dot(eye.Rotation() * Axis::Forward, glm::normalize(target.Position() - eye.Position())), 0.95f);

    overhang.DestroyNow();
    rig.Run(3);
    EXPECT_NEAR(eye.Position().y, 2.5f, 0.01f);
    EXPECT_NEAR(eye.Position().z, -6.2f, 0.01f);
}

TEST_F(Cameras, AFollowerStraightOverItsTargetComesInUnderARoofBetweenThem)
{
    Object& above = rig.Spawn(R"({"VirtualCamera": {"priority": 20, "blendTime": 0, "offset": [0, 6, 0]}})");
    above.Require<VirtualCamera>().follow = &target;
    rig.Spawn(R"({"position": [0, 3, 0], "Collider": {"size": [40, 0.4, 40]}})");
    rig.Frames();
    EXPECT_LT(eye.Position().y, 2.8f);
    EXPECT_NEAR(eye.Position().x, 0, 0.01f);
}

} // namespace
