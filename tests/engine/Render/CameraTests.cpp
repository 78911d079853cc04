/*
 * Runs virtual cameras frame by frame in an engine rig and checks where they put the one real
 * camera, the eye. The fixture sets up the eye, a target and a follower; tests add rival cameras
 * or obstacles, move the target, let frames run and then read the eye's pose. The last test needs
 * no rig and checks a view's projection alone.
 */
#include "engine/Core/Math.h"
#include "engine/Render/Cameras/Camera.h"
#include "engine/Render/Cameras/VirtualCamera.h"
#include "engine/Render/MeshRenderer.h"
#include "engine/Scene/Object.h"
#include "tests/support/Rig.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Testing;

namespace
{

// The rig is declared first because the other members refer to objects spawned in it. With the
// target at the origin, the follower holds the eye at z = -6, where the tests start from.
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
    // Priority 1 must never win: z = 99 would show in the checks below, even after the flight,
    // since the follower still ranks above it.
    rig.Spawn(R"({"position": [0, 0, 99], "VirtualCamera": {"priority": 1}})");
    // Half of the one-second blend from z = -6 to z = 10 puts the eye at (-6 + 10) / 2 = 2.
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

    // A straight blend from z = 6 to z = -6 would lead through the target at the origin and bring
    // nearest close to 0, which the end position alone would not show.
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
        // The frame's length is set before the target moves by it, so the target's speed stays at
        // 7 units a second while its steps differ.
        rig.frameSeconds = 1.0 / std::array{30, 144, 60}[frame % 3];
        target.SetPosition(target.Position() + Axis::Forward * 7.0f * static_cast<float>(rig.frameSeconds));
        rig.Frames();
        if (frame > 200)
        {
            // Damping leaves the eye behind by speed times damping, 7 * 0.2 = 1.4 units, on top of
            // the offset of 6. The first 200 frames let that lag settle.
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
    // A dot product of 0.9999 allows less than one degree between the view and the way to the
    // target.
    EXPECT_GT(glm::dot(eye.Rotation() * Axis::Forward, glm::normalize(target.Position() - eye.Position())), 0.9999f);
}

// Coming in, the eye would pass through the wall, so it comes in front of it as soon as it meets it.
TEST_F(Cameras, AFollowerComesInFrontOfAWallAtOnceAndBacksOutGently)
{
    rig.Frames();
    // The wall reaches from z = -5 to z = -3, so the eye at -6 has to end up in front of its near
    // face at -3.
    Object& wall = rig.Spawn(R"({"position": [0, 0, -4], "Collider": {"size": [9, 9, 2]}})");
    rig.Run(0.05f);
    EXPECT_GT(eye.Position().z, -2.66f);

    wall.DestroyNow();
    rig.Frames();
    EXPECT_GT(eye.Position().z, -3.2f);
    rig.Run(3);
    EXPECT_NEAR(eye.Position().z, -6, 0.01f);
}

TEST_F(Cameras, AFollowerStraightOverItsTargetComesInUnderARoofBetweenThem)
{
    // Straight overhead there is no horizontal distance to take a heading from, hence the check on
    // x. The roof's underside is at 3 - 0.2 = 2.8.
    Object& above = rig.Spawn(R"({"VirtualCamera": {"priority": 20, "blendTime": 0, "offset": [0, 6, 0]}})");
    above.Require<VirtualCamera>().follow = &target;
    rig.Spawn(R"({"position": [0, 3, 0], "Collider": {"size": [40, 0.4, 40]}})");
    rig.Frames();
    EXPECT_LT(eye.Position().y, 2.8f);
    EXPECT_NEAR(eye.Position().x, 0, 0.01f);
}

TEST_F(Cameras, AFollowerPassesWhatDoesNotStopItAndFadesWhatComesBetween)
{
    Object& subject = rig.Spawn(R"({"MeshRenderer": {"mesh": {"shape": "Sphere", "size": 0.5}}})");
    follower.Require<VirtualCamera>().subject = &subject;
    target.SetParent(&subject);
    rig.Frames();
    // The post stands right between eye and target but does not stop the camera, so it fades and
    // the eye stays at -6.
    Object& post = rig.Spawn(R"({"position": [0, 0, -3], "Collider": {"stopsCamera": false, "size": [0.3, 4, 0.3]},
                                 "MeshRenderer": {"mesh": {"shape": "Box", "size": [0.3, 4, 0.3]}}})");
    const Object& aside = rig.Spawn(R"({"position": [3, 0, -3], "MeshRenderer": {"mesh": {"shape": "Box"}}})");
    rig.Run(0.5f);
    EXPECT_NEAR(eye.Position().z, -6, 0.01f);
    EXPECT_LT(post.Require<MeshRenderer>().shown, 0.3f);
    EXPECT_FLOAT_EQ(aside.Require<MeshRenderer>().shown, 1);
    EXPECT_FLOAT_EQ(subject.Require<MeshRenderer>().shown, 1);

    post.SetPosition({3, 0, 3});
    rig.Run(1);
    EXPECT_FLOAT_EQ(post.Require<MeshRenderer>().shown, 1);

    // Pressed against a wall, the eye comes to the subject, which fades rather than fill the view.
    rig.Spawn(R"({"position": [0, 0, -1], "Collider": {"size": [9, 9, 0.4]}})");
    rig.Run(0.5f);
    EXPECT_LT(glm::distance(eye.Position(), target.Position()), 0.6f);
    EXPECT_LT(subject.Require<MeshRenderer>().shown, 0.3f);
}

// The target drops into a gap between a ledge behind it and a block ahead, open at both ends: held behind, the eye
// would lose it behind the ledge, so the boom turns along the gap, without a jump, and back behind once it is over.
TEST_F(Cameras, AFollowerTurnsAlongAGapThatItsTargetDropsIntoAndBackOnceTheDropIsOver)
{
    follower.Require<VirtualCamera>().priority = 0;
    Object& boom = rig.Spawn(R"({"VirtualCamera": {"priority": 20, "blendTime": 0, "offset": [0, 2, -6], "steepest": 70,
                                                    "descent": 1.5, "asides": [30, 60, 90], "asideRate": 360}})");
    boom.Require<VirtualCamera>().follow = &target;
    // The ledge fills z from -5 to -1 and y from -2 to 0, the block z from 1 to 5, which leaves a
    // gap 2 wide with its ends at x = -2 and x = 2.
    rig.Spawn(R"({"position": [0, -1, -3], "Collider": {"size": [4, 2, 4]}})");
    rig.Spawn(R"({"position": [0, -3, 3], "Collider": {"size": [4, 6, 4]}})");
    target.SetPosition({0, 1, -1.5f});
    rig.Frames();
    target.SetPosition({0, 1, 0});
    rig.Frames();
    Vec3 last = eye.Position();
    Vec3 lastAhead = eye.Rotation() * Axis::Forward;
    // Needs last and lastAhead from a frame that has already placed the eye; more than 1.5 units
    // or 15 degrees from one frame to the next counts as a jump.
    const auto step = [&]
    {
        rig.Frames();
        const Vec3 ahead = eye.Rotation() * Axis::Forward;
        EXPECT_LT(glm::distance(eye.Position(), last), 1.5f);
        EXPECT_GT(glm::dot(ahead, lastAhead), std::cos(glm::radians(15.0f)));
        last = eye.Position();
        lastAhead = ahead;
    };
    for (int frame = 0; frame < 45; ++frame)
    {
        target.SetPosition(target.Position() - Axis::Up * 8.0f / 60.0f);
        step();
    }
    EXPECT_GT(std::abs(eye.Position().x), 3);
    EXPECT_GT(eye.Position().z, -1);
    EXPECT_GT(glm::dot(eye.Rotation() * Axis::Forward, glm::normalize(target.Position() - eye.Position())), 0.9f);

    // The target rests at y = 1 - 6 = -5, below the ledge's underside at -2, so the view from
    // behind is clear again.
    for (int frame = 0; frame < 240; ++frame)
        step();
    EXPECT_NEAR(eye.Position().x, 0, 0.01f);
    EXPECT_LT(eye.Position().z, -5);
}

TEST_F(Cameras, AFollowerKeepsItsPitchWithinBounds)
{
    follower.Require<VirtualCamera>().priority = 0;
    Object& steep = rig.Spawn(R"({"VirtualCamera": {"priority": 20, "blendTime": 0, "offset": [0, 0, -6],
                                                     "pitchRange": [-20, 60]}})");
    steep.Require<VirtualCamera>().follow = &target;
    for (const auto& [pitch, seen] : {std::pair{89.0f, 60.0f}, {-80.0f, -20.0f}, {30.0f, 30.0f}})
    {
        // The offset turns with the target, so its pitch becomes the eye's: 89 is held at 60, -80
        // at -20, and 30 passes unchanged.
        target.SetRotation(AngleAxis(pitch, Axis::Right));
        rig.Frames();
        const float down = glm::degrees(std::asin(-(eye.Rotation() * Axis::Forward).y));
        EXPECT_NEAR(down, seen, 0.1f) << pitch;
    }
}

} // namespace

// A follow camera looks down on its target, so an upright view that grew only downwards would fill its bottom with the
// ground under the eye: lifted, it ends at the bottom where the wide view does, and shows more above.
TEST(CameraView, AnUprightViewLiftedByItsLensEndsAtTheBottomWhereAWideViewDoes)
{
    const Pose pose{{0, 0, 0}, AngleAxis(20, Axis::Right)};
    const auto bottom = [&](const Lens& lens, glm::ivec2 size)
    {
        // The middle of the picture's bottom edge in clip space. As the pose is at the origin, the
        // point divided by w is also the direction from the eye.
        const Vec4 way = glm::inverse(CameraView(pose, lens, size).viewProjection) * Vec4(0, -1, 1, 1);
        return glm::normalize(Vec3(way) / way.w);
    };
    const Lens lifted{.fieldOfView = 58, .uprightLift = 1};
    EXPECT_LT(glm::distance(bottom(lifted, {540, 1080}), bottom(lifted, {1280, 720})), 1e-3f);
    const Lens plain{.fieldOfView = 58};
    EXPECT_GT(glm::distance(bottom(plain, {540, 1080}), bottom(plain, {1280, 720})), 0.1f);
    EXPECT_EQ(CameraView(pose, lifted, {1280, 720}).pose.rotation, pose.rotation);
}
