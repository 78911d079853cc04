/*
 * Tests the mover without objects, frames or input, by placing solid bodies in a bare collision
 * world and stepping the mover by hand. A test builds its scene, sets the mover down with StandAt
 * or Teleport, and then has Run apply gravity and a heading step by step. Run also counts the
 * steps that end off the ground, which shows short hops that the final position would hide.
 * Expected positions are worked out from the shapes and the capsule's radius.
 */
#include "engine/Character/CharacterCapsule.h"
#include "engine/Character/CharacterMover.h"
#include "engine/Core/Math.h"
#include "engine/Core/Time.h"
#include "engine/Physics/CollisionWorld.h"

#include <gtest/gtest.h>

namespace Engine
{
namespace
{

constexpr float Radius = CharacterBuild{}.radius;

class CharacterMoverTest : public testing::Test
{
protected:
    BodyId Box(Vec3 center, Vec3 size, Vec3 euler = Vec3(0))
    {
        return world.Add({.size = size}, {center, FromEuler(euler)}, BodyKind::Solid);
    }

    BodyId Floor() { return Box({0, -0.5f, 0}, {60, 1, 60}); }

    /// A slope that rises along z from the floor at z = 2.
    BodyId Ramp(float degrees)
    {
        // The box turns about the near edge of its top, so the shift of half its thickness down
        // and half its length along puts that edge at z = 2, level with the floor, for any angle.
        return Box(Vec3(0, 0, 2) + FromEuler({-degrees, 0, 0}) * Vec3(0, -0.5f, 10), {6, 1, 20}, {-degrees, 0, 0});
    }

    // Clears the count last, so that airborneSteps covers just the steps that follow.
    void StandAt(Vec3 feet)
    {
        mover.Teleport(feet);
        mover.SnapToGround(1);
        airborneSteps = 0;
    }

    /// Heads that way under gravity.
    void Run(Vec3 velocity, int steps)
    {
        for (int step = 0; step < steps; ++step)
        {
            mover.RideGround();
            // The heading is set anew in each step, so a wall can't wear it down, while the
            // vertical speed carries over and gains 0.5 m/s a step from gravity.
            mover.velocity = {velocity.x, mover.velocity.y - 30 * Time::FixedStep, velocity.z};
            mover.Move(Time::FixedStep, Vec3(0), true);
            airborneSteps += !mover.IsGrounded();
        }
    }

    /// The furthest it gets from where it is, over a second of heading that way.
    float Stirring(Vec3 velocity)
    {
        // Takes the largest distance on the way and not the one at the end, so trembling that
        // returns to its start is noticed too. The mover really moves, so later checks go on from
        // where this leaves it.
        const Vec3 start = mover.position;
        float furthest = 0;
        for (int step = 0; step < 60; ++step)
        {
            Run(velocity, 1);
            furthest = std::max(furthest, glm::distance(mover.position, start));
        }
        return furthest;
    }

    // The mover is built with the world, so the world has to be declared before it, to be
    // constructed first and destroyed last.
    CollisionWorld world;
    CharacterMover mover{world, {}};
    int airborneSteps = 0;
};

TEST_F(CharacterMoverTest, LandsOnAThinPlateFromAnyFall)
{
    Box({0, -0.01f, 0}, {2, 0.02f, 2});
    // At 300 m/s a step covers 5 m, 250 times the thickness of the plate, so testing just the end
    // of each step would miss it.
    for (const float speed : {30.0f, 300.0f})
    {
        mover.Teleport({0.3f, 12.3f, 0.2f});
        mover.velocity.y = -speed;
        Run({}, 60);
        EXPECT_TRUE(mover.IsGrounded());
        EXPECT_LT(glm::distance(mover.position, {0.3f, 0, 0.2f}), 0.002f);
    }
}

TEST_F(CharacterMoverTest, CrossesSeamsAtFullSpeedFarFromTheOrigin)
{
    // The tiles reach from z = 2999 to 3023, and the run ends at 3021 after 3 s at 7 m/s. This far
    // out neighbouring floats are about 0.00024 m apart.
    for (int tile = 0; tile < 12; ++tile)
        Box({2000, -0.5f, 3000 + 2.0f * tile}, {2, 1, 2});
    StandAt({2000, 0.1f, 3000});
    Run({0, 0, 7}, 180);
    EXPECT_LT(glm::distance(mover.position, {2000, 0, 3021}), 0.03f);
    EXPECT_EQ(airborneSteps, 0);
}

TEST_F(CharacterMoverTest, RunsUpAndDown45DegreesWithoutLeavingTheGroundOrSlipping)
{
    Floor();
    Ramp(45);
    StandAt({0, 0, 0});
    Run({0, 0, 7}, 60);
    // The slope costs no horizontal speed: 7 m/s for a second is still 7 m along z. Of these 5 lie
    // on the ramp, which at 45 degrees is also a rise of 5.
    EXPECT_NEAR(mover.position.z, 7, 0.02f);
    EXPECT_GT(mover.position.y, 5);
    EXPECT_LT(Stirring({}), 0.001f);
    Run({0, 0, -7}, 60);
    EXPECT_LT(glm::length(mover.position), 0.03f);
    EXPECT_EQ(airborneSteps, 0);
}

TEST_F(CharacterMoverTest, CannotClimb60DegreesAndSlidesOffIt)
{
    Floor();
    Ramp(60);
    StandAt({0, 0, 0});
    Run({0, 0, 7}, 60);
    EXPECT_NEAR(mover.position.y, 0, 0.01f);
    EXPECT_LT(Stirring({0, 0, 7}), 0.001f);
    EXPECT_EQ(airborneSteps, 0);

    // At z = 4.5 the slope is about 4.33 m high, so this starts above it, and the mover has to
    // come down although it keeps heading uphill.
    mover.Teleport({0, 6, 4.5f});
    Run({0, 0, 7}, 120);
    EXPECT_TRUE(mover.IsGrounded());
    EXPECT_NEAR(mover.position.y, 0, 0.02f);
}

TEST_F(CharacterMoverTest, TakesStepsUpAndDownAtAnySpeedButNoHigherOne)
{
    Floor();
    // The tops lie at 0.35, 0.7 and 1.05. The box after them rises another 0.4, which is too high,
    // so the mover ends a radius short of its face at z = 4.
    for (int stair = 0; stair < 3; ++stair)
        Box({0, 0.35f * stair + 0.175f, 6 + 0.6f * stair}, {4, 0.35f, 10});
    Box({0, 1.05f + 0.2f, 6}, {4, 0.4f, 4});

    for (const float speed : {1.0f, 3.0f, 7.0f})
    {
        SCOPED_TRACE(speed);
        StandAt({0, 0, 0});
        Run({0, 0, speed}, 300);
        EXPECT_LT(glm::distance(mover.position, {0, 1.05f, 4 - Radius}), 0.02f);
        // Whatever the speed, this is about 4 m, enough to get back down past the first stair at z
        // = 1.
        Run({0, 0, -speed}, static_cast<int>(240 / speed));
        EXPECT_NEAR(mover.position.y, 0, 0.002f);
        EXPECT_EQ(airborneSteps, 0);
    }
}

TEST_F(CharacterMoverTest, SlidesAlongAWallOfSeveralPieces)
{
    Floor();
    for (int piece = 0; piece < 8; ++piece)
        Box({1.5f, 2, 2.0f * piece}, {1, 4, 2});
    StandAt({0, 0, 0});
    Run({5, 0, 5}, 120);
    // The wall takes away the speed into it and none of the speed along it: 5 m/s for 2 s gives z
    // = 10, across the seams between the pieces.
    EXPECT_LT(glm::distance(mover.position, {1 - Radius, 0, 10}), 0.05f);
    EXPECT_EQ(airborneSteps, 0);
}

TEST_F(CharacterMoverTest, StopsDeadInCornersOfAnyAngle)
{
    Floor();
    for (const float half : {20.0f, 45.0f, 70.0f})
    {
        SCOPED_TRACE(half);
        // The inner faces of both walls pass through the line x = 0, z = 4, and each leans away
        // from z by half the angle between them.
        const BodyId left = Box(Vec3(0, 2, 4) + Yaw(half) * Vec3(-0.5f, 0, 0), {1, 4, 12}, {0, half, 0});
        const BodyId right = Box(Vec3(0, 2, 4) + Yaw(-half) * Vec3(0.5f, 0, 0), {1, 4, 12}, {0, -half, 0});
        StandAt({0.2f, 0, 0});
        Run({1, 0, 7}, 120);
        // A circle that touches both walls has its centre Radius / sin(half) from the corner, for
        // 20 degrees about 2.9 radii and for 70 degrees about 1.06.
        EXPECT_NEAR(mover.position.z, 4 - Radius / std::sin(glm::radians(half)), 0.02f);
        EXPECT_LT(Stirring({1, 0, 7}), 0.001f);
        world.Remove(left);
        world.Remove(right);
    }
}

TEST_F(CharacterMoverTest, GetsOutOfOverlaps)
{
    Floor();
    Box({0, 2, 0}, {2, 4, 2});
    // In turn these are sunk into the floor alone, overlapping the box's side at x = 1, with the
    // feet inside the box, and inside both box and floor. The first has no reason to move
    // sideways, hence the max below.
    for (const Vec3 start : {Vec3(5, -0.45f, 5), Vec3(1.1f, 0, 0), Vec3(0.7f, 0, 0.1f), Vec3(0.8f, -0.2f, 0)})
    {
        mover.Teleport(start);
        Run({}, 5);
        EXPECT_TRUE(mover.IsGrounded());
        EXPECT_NEAR(mover.position.y, 0, 0.003f);
        EXPECT_NEAR(mover.position.x, std::max(start.x, 1 + Radius), 0.02f);
    }
}

TEST_F(CharacterMoverTest, GetsOutOfAnythingByTheShortestWayThatLeavesItStandingAndNeverThroughTheFloor)
{
    const CharacterCapsule capsule(world, {});
    // Overlaps have negative distances, so the lowest one, turned round, is the depth. Without any
    // overlap it is 0.
    const auto sunk = [&]
    {
        float deepest = 0;
        for (const Hit& contact : capsule.Contacts(mover.position, 0))
            deepest = std::min(deepest, contact.distance);
        return -deepest;
    };
    // Both sides of the V tilt by 75 degrees, so the centre of the capsule's round end rests
    // Radius / cos(75) above the crease, and the feet lie one radius lower.
    const float inV = Radius / std::cos(glm::radians(75.0f)) - Radius;

    struct Case
    {
        const char* scene;
        Vec3 start;
        Vec3 end;
    };
    // The way out is the near side where the start is slightly off centre, and up where the top is
    // nearest: from 3.4 it is 0.6 m to the top at 4, but over 2 m to a side.
    for (const auto& [scene, start, end] : {
             Case{"box 2.5", {0, 0, 0.02f}, {0, 0, 1.25f + Radius}},
             Case{"box 4", {0.3f, 0, 0.2f}, {2 + Radius, 0, 0.2f}},
             Case{"box 4", {-0.2f, 0, 0}, {-2 - Radius, 0, 0}},
             Case{"box 4", {0, 3.4f, 0}, {0, 4, 0}},
             Case{"V", {0, 0.2f, 0}, {0, inV, 0}},
             Case{"V", {0, 0.7f, 0}, {0, inV, 0}},
         })
    {
        SCOPED_TRACE(testing::Message() << scene << " from " << start.x << ", " << start.y << ", " << start.z);
        std::vector<BodyId> bodies;
        // The names are wrapped in string_view because comparing two char pointers would compare
        // addresses and not text.
        if (std::string_view(scene) == "V")
            for (const float side : {-1.0f, 1.0f})
                bodies.push_back(
                    Box(FromEuler({0, 0, 75 * side}) * Vec3(4 * side, -0.5f, 0), {8, 1, 6}, {0, 0, 75 * side}));
        else
        {
            const float size = std::string_view(scene) == "box 4" ? 4 : 2.5f;
            bodies.push_back(Floor());
            bodies.push_back(Box({0, size / 2, 0}, Vec3(size)));
        }
        mover.Teleport(start);
        Run({}, 30);
        EXPECT_TRUE(mover.IsGrounded());
        EXPECT_LT(glm::distance(mover.position, end), 0.01f);
        EXPECT_LE(sunk(), 0.003f);
        // The next case builds its own scene and must not find these bodies in it.
        for (const BodyId body : bodies)
            world.Remove(body);
    }
}

TEST_F(CharacterMoverTest, HoldsOnToALedgeUntilMostOfItIsOver)
{
    Box({0, -0.5f, -2}, {4, 1, 4});
    // The feet are already past the edge at z = 0, and the round bottom still touches it.
    StandAt({0, 0, 0.8f * Radius});
    EXPECT_LT(Stirring({}), 0.001f);
    Run({0, 0, 1}, 30);
    EXPECT_LT(mover.position.y, -1);
}

TEST_F(CharacterMoverTest, StandsOnTopOfRoundThingsAndBetweenThemButSlidesOffTheirSides)
{
    // The tops of the ball and of both lying cylinders are at 0. The cylinders have a radius of 1
    // and leave a gap of 0.5 between them, into which the start at 0.05 settles.
    world.Add({.kind = CollisionShapeKind::Sphere, .size = Vec3(4)}, {{20, -2, 0}}, BodyKind::Solid);
    for (const float x : {-1.25f, 1.25f})
        world.Add({.kind = CollisionShapeKind::Cylinder, .size = {2, 8, 2}}, {{x, -1, 0}, FromEuler({90, 0, 0})},
                  BodyKind::Solid);

    // Further from the middle the surface under the capsule is steeper: the sine of its slope is
    // the offset over the sum of both radii. So 1.5 off the ball's middle holds, and 2.1 doesn't.
    for (const auto& [x, stands] : {std::pair{21.5f, true}, {22.1f, false}, {1.9f, true}, {0.05f, true}, {2.5f, false}})
    {
        SCOPED_TRACE(x);
        mover.Teleport({x, 0.5f, 0});
        Run({}, 60);
        EXPECT_EQ(mover.IsGrounded(), stands);
        EXPECT_EQ(Stirring({}) < 0.005f, stands);
    }
}

TEST_F(CharacterMoverTest, ACeilingEndsAJump)
{
    Box({0, 2.5f, 0}, {4, 1, 4});
    mover.velocity.y = 10;
    Run({}, 3);
    // The underside is at 2. Unhindered, three steps at 9.5, 9 and 8.5 m/s would rise 0.45 m, so
    // it is the ceiling that stops it at 0.4.
    EXPECT_NEAR(mover.position.y, 0.4f, 0.002f);
    EXPECT_EQ(mover.velocity.y, 0);
}

} // namespace
} // namespace Engine
