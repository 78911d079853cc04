/*
 * Puts the character on or in the way of things that move and checks where it ends up relative to
 * them. Many checks read the object's position, which is what gets drawn, and not the actor's, so
 * they also cover the smoothing between physics steps. Props are moved frame by frame by TestProp,
 * and the balls are rigid bodies. A platform is spawned before Enter, so that there is something
 * to stand on when the character arrives.
 */
#include "engine/Physics/RigidBody.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/Placement.h"
#include "tests/engine/Character/CharacterFixture.h"

namespace Engine
{
namespace
{

using CharacterPlatformTest = CharacterFixture;
INSTANTIATE_TEST_SUITE_P(FramesASecond, CharacterPlatformTest, testing::Values(30, 60, 144),
                         testing::PrintToStringParamName());

constexpr std::string_view Shuttle =
    R"({"Collider": {"size": [30, 1, 30], "position": [0, -0.5, 0]}, "TestProp": {"velocity": [4, 0, 0]}})";

TEST_P(CharacterPlatformTest, IsDrawnFixedToALiftAShuttleAndATurntable)
{
    for (const char* motion : {R"({"velocity": [0, 5, 0]})", R"({"velocity": [0, -8, 0]})",
                               R"({"velocity": [4, 0, -3]})", R"({"spin": [0, 100, 0]})"})
    {
        SCOPED_TRACE(motion);
        Object& prop = rig.Spawn(fmt::format(R"({{"TestProp": {}, "children": [{}]}})", motion,
                                             R"({"Collider": {"shape": "Cylinder", "size": [8, 1, 8]}})"));
        // Stands 3 m off the axis. On the turntable that means being carried round at about 5.2
        // m/s.
        Enter({3, 0.5f, 0});
        rig.Run(0.6f);
        for (int frame = 0; frame < 20 * GetParam(); ++frame, rig.Frames())
        {
            ASSERT_TRUE(actor->IsGrounded());
            // Compares in the prop's own space, where a character that rides perfectly doesn't
            // move at all, however far the prop has gone.
            ASSERT_LT(glm::distance(prop.ToLocal(character->Position()), {3, 0.5f, 0}), 0.005f);
            ASSERT_GT(glm::dot(character->Forward(), prop.Forward()), 0.9999f);
        }
        prop.DestroyNow();
        rig.Run(0.1f);
        EXPECT_FALSE(actor->IsGrounded());
        // The next round spawns a character of its own, and Enter lets the pointers go over to it.
        character->DestroyNow();
    }
}

TEST_P(CharacterPlatformTest, IsDrawnAtAnEvenPaceRunningAndJumpingOnAShuttle)
{
    Object& shuttle = rig.Spawn(Shuttle);
    Enter({0, 0, -10});
    input->movement = {0, 1};
    rig.Run(0.6f);

    // Turns the movement of a single frame into a speed, so one uneven frame fails even if the
    // average is right.
    const auto expectPace = [&](float tolerance)
    {
        for (int frame = 0; frame < GetParam(); ++frame)
        {
            const Vec3 before = character->Position();
            rig.Frames();
            const Vec3 pace = (character->Position() - before) * static_cast<float>(GetParam());
            ASSERT_NEAR(pace.x, 4, tolerance);
            ASSERT_NEAR(pace.z, 7, 0.01f);
        }
    };
    expectPace(0.01f);
    PressJump();
    // The second that this watches includes both take-off and landing. Sideways pace may waver
    // then, but along the run it must stay within 0.01.
    expectPace(1.5f);
    EXPECT_TRUE(actor->IsGrounded());
    EXPECT_NEAR(shuttle.ToLocal(character->Position()).x, 0, 0.15f) << "it kept the shuttle's speed in the air";
}

TEST_P(CharacterPlatformTest, KeepsItsPlaceOnATiltingPlatform)
{
    Object& seesaw = rig.Spawn(R"({"Collider": {"size": [8, 1, 8]}, "TestProp": {"spin": [0, 0, 20]}})");
    Enter({3, 0.5f, 0});
    // With the 0.1 s in Enter this makes 1.5 s at 20 degrees a second, a tilt of 30 degrees.
    rig.Run(1.4f);
    EXPECT_TRUE(actor->IsGrounded());
    // The character stays upright while the platform tilts, so its feet don't keep their place on
    // the surface. A point 0.38 above them does, as the centre of a ball resting there would.
    EXPECT_LT(glm::distance(seesaw.ToLocal(character->Position() + Vec3(0, 0.38f, 0)), {3, 0.88f, 0}), 0.01f);
    EXPECT_GT(character->Forward().z, 0.9999f);
}

TEST_P(CharacterPlatformTest, ARollingLogCarriesItOverTheSideUnlessItWalksBack)
{
    rig.Spawn(R"({"Collider": {"shape": "Cylinder", "size": [3, 10, 3], "rotation": [90, 0, 0]},
                  "TestProp": {"spin": [0, 0, -40]}})");
    Enter({0, 1.5f, 0});
    // The top of the log, 1.5 m from its axis, moves towards +x at about 1 m/s, so a slow walk
    // towards -x is enough to stay up there.
    input->movement = {-0.19f, 0};
    EXPECT_FALSE(rig.RunUntil([&] { return !actor->IsGrounded(); }, 3));
    EXPECT_NEAR(character->Position().x, 0, 0.3f);

    // Without the walk the log takes it over the +x side, and there is no floor to catch it.
    input->movement = {};
    EXPECT_TRUE(rig.RunUntil([&] { return character->Position().y < -3; }, 3));
    EXPECT_GT(character->Position().x, 1.5f);
}

TEST_P(CharacterPlatformTest, IsPushedAheadOfAMovingBar)
{
    Floor();
    for (const float speed : {2.0f, 10.0f})
    {
        Object& bar =
            rig.Spawn(R"({"Collider": {"size": [6, 0.3, 0.3]}, "TestProp": {}})", {.position = {{0, 0.6f, -2}}});
        // The speed is set before Enter, so the bar is already on its way while the character
        // settles.
        bar.Require<TestProp>().velocity.z = speed;
        Enter();
        // The character walks against the bar, so keeping ahead is due to the push alone.
        input->movement = {0, -1};
        // 0.15 is half the bar's thickness, so the character's middle may never get behind the
        // front face, not even for a frame.
        for (int frame = 0; frame < 2 * GetParam(); ++frame, rig.Frames())
            ASSERT_GT(actor->Position().z, bar.Position().z + 0.15f);
        EXPECT_NEAR(actor->Position().z, bar.Position().z + 0.53f, 0.35f);
        EXPECT_NEAR(actor->Position().y, 0, 0.002f);
        bar.DestroyNow();
        character->DestroyNow();
    }
}

TEST_P(CharacterPlatformTest, IsKnockedBackByAHeavyBallAndBrushesALightOneAside)
{
    Floor();
    // The return type is spelled out because a lambda would otherwise deduce Object and try to
    // copy it.
    const auto ball = [&](float mass, Vec3 position) -> Object&
    {
        return rig.Spawn(fmt::format(R"({{"Collider": {{"shape": "Sphere"}}, "RigidBody": {{"mass": {}}}}})", mass),
                         {.position = position});
    };
    Enter();
    ball(5, {-2, 0.8f, 0}).Require<RigidBody>().AddForce({12, 0, 0}, ForceMode::VelocityChange);
    rig.Run(0.7f);
    EXPECT_GT(actor->Position().x, 1.5f);

    actor->Teleport({-20, 0, 0});
    // The ball lies 0.1 m to the side of the character's path, so it is struck off centre.
    Object& light = ball(0.05f, {-20.1f, 0.5f, 2});
    input->movement = {0, 1};
    rig.Run(1);
    // Unhindered it would run about 7 m, so the light ball may hardly slow it.
    EXPECT_GT(actor->Position().z, 6);
    EXPECT_GT(light.Position().z, 3);
}

} // namespace
} // namespace Engine
