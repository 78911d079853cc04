/*
 * Drives a spawned character through a fake stick and jump button and compares what comes out,
 * such as positions, velocities, jump counts and clip names, with fixed numbers. The suites are
 * instantiated at several frame rates, so one set of expected values has to hold at 30 as well as
 * at 144 frames a second. A test spawns its ground first, if it needs any, and then calls Enter,
 * which sets the pointers and jump counters that the rest of the test works with. Tolerances leave
 * room for the difference between frames and the fixed steps of the physics.
 */
#include "engine/Animation/Animator.h"
#include "engine/Character/AIBehaviour.h"
#include "engine/Character/CharacterStateController.h"
#include "engine/Character/DetectorZone.h"
#include "engine/Character/ZeroGravity.h"
#include "engine/Scene/ComponentRegistry.h"
#include "engine/Scene/Object.h"
#include "tests/engine/Character/CharacterFixture.h"

namespace Engine
{
namespace
{

using CharacterMovementTest = CharacterFixture;
INSTANTIATE_TEST_SUITE_P(FramesASecond, CharacterMovementTest, testing::Values(30, 60, 144),
                         testing::PrintToStringParamName());

// Stands in for an AI that asks for a jump in one update and withdraws it in the next, which for a
// player would be the shortest tap.
struct JumpOnce : AIBehaviour
{
    void OnEnterBehaviour() override { mustJump = true; }
    void OnUpdateBehaviour(float) override { SetJump(std::exchange(mustJump, false)); }

    bool mustJump = false;
};

// Lets a test swap what the zone does while it runs. The effect has to be set before a character
// gets inside, because calling an empty std::function throws.
struct TestZone : DetectorZone
{
    void OnCharacterStay(CharacterActor& actor) override { effect(actor); }

    std::function<void(CharacterActor&)> effect;
};

TEST_P(CharacterMovementTest, StartsAndStopsSharplyTheWayTheCameraFaces)
{
    Floor();
    Enter();
    // The reference is pitched by 40 degrees as well as turned by 90. The pitch must not slow the
    // run or tilt it, and the turn makes forward mean +x.
    character->Require<CharacterStateController>().SetExternalReference(rig.Spawn(R"({"rotation": [40, 90, 0]})"));
    // The stick is pushed to a length of 3, yet the speed below is 7, the same as for a length of
    // 1 elsewhere.
    input->movement = {0, 3};
    rig.Run(0.15f);
    EXPECT_LT(glm::distance(actor->Velocity(), {7, 0, 0}), 0.001f);
    rig.Run(0.3f);
    EXPECT_GT(character->Forward().x, 0.999f);

    input->movement = {};
    const float releasedAt = actor->Position().x;
    rig.Run(0.1f);
    EXPECT_EQ(actor->Velocity(), Vec3(0));
    // Going on at 7 m/s for 0.1 s would cover 0.7 m, so the 0.22 m show that it brakes at once but
    // does not freeze on the spot.
    EXPECT_NEAR(actor->Position().x - releasedAt, 0.22f, 0.01f);
}

TEST_P(CharacterMovementTest, JumpsEquallyHighAndFar)
{
    Floor();
    Enter({0, 0, -20});
    Vec3 takeOff{0};
    Vec3 landing{0};
    Subscriptions watching;
    watching += character->Require<NormalMovement>().groundJumped.Subscribe([&] { takeOff = actor->Position(); });
    watching += actor->landed.Subscribe([&] { landing = actor->Position(); });
    input->movement = {0, 1};
    rig.Run(0.5f);

    PressJump();
    EXPECT_NEAR(FlyOut(), 2, 0.01f);
    // At 7 m/s, 5.02 m is about 0.72 s in the air, so this pins the duration of the jump as well
    // as its reach.
    EXPECT_NEAR(landing.z - takeOff.z, 5.02f, 0.01f);

    PressJump();
    // Near the top of the first jump the second adds its full height, hence 2 + 2 = 4. The third
    // press follows at once and must do nothing.
    rig.RunUntil([&] { return actor->Velocity().y < 1; });
    PressJump();
    PressJump();
    EXPECT_NEAR(FlyOut(), 4, 0.5f) << "one jump in the air, and no more";
    EXPECT_EQ(airJumps, 1);
}

TEST_P(CharacterMovementTest, ATapJumpsLowerYetClearsAGapButAnAIsJumpIsNeverCutShort)
{
    Floor();
    Enter();
    // However short, and up to the end of the rise that cannot be cut.
    for (const float held : {0.0f, 0.06f, 0.12f, 0.15f})
    {
        SCOPED_TRACE(held);
        input->jump = true;
        // The hold is rounded to whole frames but is at least one, or a hold of 0 would never be
        // seen. At 30 frames a second 0.06 s becomes 2 frames, at 144 it becomes 9.
        rig.Frames(std::max(static_cast<int>(std::lround(held * static_cast<float>(GetParam()))), 1));
        input->jump = false;
        // FlyOut stops as soon as the actor is grounded, so the character needs to have left the
        // ground before it is called.
        rig.Run(0.03f);
        EXPECT_NEAR(FlyOut(), 1.58f, 0.03f);
        rig.Run(0.1f);
    }

    rig.App().Components().Add<JumpOnce>("JumpOnce");
    // From here actor is the AI's character, while character is still the player's. Both stand at
    // the origin, which is why the last check can add up their distances from it.
    actor = rig.Spawn(R"({"template": "Player/Character", "JumpOnce": {}})").Get<CharacterActor>();
    actor->ForceGrounded();
    rig.Run(0.1f);
    EXPECT_NEAR(FlyOut(), 2, 0.01f);
    EXPECT_LT(glm::length(character->Position()) + glm::length(actor->Position()), 0.002f) << "and they shove nobody";
}

TEST_P(CharacterMovementTest, ForgivesAJumpJustPastTheEdge)
{
    Floor();
    Enter();
    input->movement = {0, 1};
    for (const float late : {0.06f, 0.14f})
    {
        // With the button already up, PressJump doesn't spend a frame on letting go. At 30 frames
        // a second that frame would turn 0.06 s late into 0.093 s.
        input->jump = false;
        // The floor ends at z = 40, so the character runs the last 2 m and goes over the edge by
        // itself.
        actor->Teleport({0, 0, 38});
        actor->ForceGrounded();
        rig.RunUntil([&] { return !actor->IsGrounded(); });
        rig.Run(late);
        PressJump();
        // The counters run on through both rounds. The early press makes the one ground jump, and
        // the later one must add an air jump and leave this count at 1.
        EXPECT_EQ(groundJumps, 1);
        EXPECT_EQ(airJumps, late > 0.1f ? 1 : 0);
    }
}

TEST_P(CharacterMovementTest, KeepsAJumpPressedJustBeforeLandingForTheGround)
{
    Floor();
    Enter({0, 3, 0});
    rig.RunUntil([&] { return actor->Position().y < 0.9f; });
    PressJump();
    rig.Run(0.15f);
    EXPECT_EQ(groundJumps, 1);
    EXPECT_EQ(airJumps, 0);

    // This press comes in the air and uses up the air jump, so the next one, on the way down, can
    // do nothing but wait for the ground.
    PressJump();
    rig.RunUntil([&] { return actor->Velocity().y < -3; });
    PressJump();
    FlyOut();
    rig.Run(0.2f);
    EXPECT_EQ(groundJumps, 1) << "a press long before landing is forgotten, and a held button does not repeat";
}

using JumpBufferTest = CharacterFixture;
INSTANTIATE_TEST_SUITE_P(FramesASecond, JumpBufferTest, testing::Values(30, 60, 144, 240),
                         testing::PrintToStringParamName());

/// A press is timed by the last frame that the player saw before it, a landing by the step that lands.
TEST_P(JumpBufferTest, KeepsAPressForTheGroundThroughoutItsWindowBeforeLanding)
{
    Floor();
    Enter();
    const Time& time = rig.Get<Time>();
    int steps = 0;
    std::optional<int> landingStep;
    Subscriptions watching;
    watching += actor->steering.Subscribe([&](float) { ++steps; });
    // A kept press leads to a jump and so to a second landing. value_or holds on to the first.
    watching += actor->landed.Subscribe([&](float) { landingStep = landingStep.value_or(steps); });

    struct Fall
    {
        int frames = 0;
        double landing = 0; ///< Seconds after the drop.
        double pressed = 0;
        bool kept = false;
    };
    // The same fall each time, from the same phase of frames and steps, with a press that many frames into it.
    const auto fall = [&](float height, int pressFrame)
    {
        input->jump = false;
        // Interpolation near 0 means that the frame falls on a step. At 144 frames and 60 steps a
        // second this comes round once in 12 frames, and without the wait falls would differ by a
        // part of a step.
        rig.RunUntil([&] { return time.interpolation < 1e-3f; });
        actor->Teleport({0, height, 0});
        groundJumps = airJumps = steps = 0;
        landingStep.reset();
        const double dropped = time.now;
        Fall fall;
        // The button goes down before the frame that reads it, so time.now is still that of the
        // frame before. A pressFrame of -1 matches no frame and gives a fall without a press.
        for (; !landingStep; ++fall.frames, rig.Frames())
            if (fall.frames == pressFrame)
            {
                fall.pressed = time.now - dropped;
                input->jump = true;
            }
        // Leaves time for a kept press to turn into a counted jump after the landing.
        rig.Run(0.05f);
        fall.landing = *landingStep * Time::FixedStep;
        fall.kept = groundJumps == 1 && airJumps == 0;
        return fall;
    };

    // Falling slowly, fast, and as fast as it can.
    for (const float height : {0.8f, 3.0f, 14.0f})
    {
        const Fall unpressed = fall(height, -1);
        // Tries each frame of about the last 0.2 s before the landing, twice the window: 6 frames
        // at 30 a second, 48 at 240.
        for (int frame = unpressed.frames - static_cast<int>(0.2f * GetParam()); frame < unpressed.frames; ++frame)
        {
            const Fall pressed = fall(height, frame);
            const double lead = unpressed.landing - pressed.pressed;
            // Up to 0.1 s early the press must be kept, and beyond 0.1 s plus one step it must be
            // lost. In between both are accepted, since a landing is known only to the step.
            EXPECT_TRUE(pressed.kept || lead > 0.1 + 1e-6) << "from " << height << " m, pressed " << lead << " s early";
            EXPECT_FALSE(pressed.kept && lead > 0.1 + Time::FixedStep) << "from " << height << " m, pressed " << lead;
        }
    }
}

TEST_P(CharacterMovementTest, ZonesCarryLiftAndLaunch)
{
    Floor();
    rig.App().Components().Add<TestZone>("TestZone");
    auto& zone = rig.Spawn(R"({"Trigger": {"size": [20, 0.4, 20]}, "TestZone": {}})").Require<TestZone>();
    // A move of 3 m/s times the length of a step adds up to 3 m in a second if the effect is
    // applied once a step.
    zone.effect = [](CharacterActor& inside)
    { inside.SetPosition(inside.Position() + Vec3(3, 0, 0) * Time::FixedStep); };
    Enter();
    const float start = actor->Position().x;
    rig.Run(1);
    EXPECT_NEAR(actor->Position().x - start, 3, 0.06f);

    zone.effect = [](CharacterActor& inside) { inside.AddForce({0, 8, 0}, ForceMode::VelocityChange); };
    rig.Run(0.2f);
    EXPECT_TRUE(actor->IsGrounded()) << "the ground holds on until the zone says otherwise";

    zone.effect = [](CharacterActor& inside) { inside.Launch({0, 16, 5}); };
    rig.Run(0.1f);
    // The character comes down within the 20 m of the zone and would be launched again if it were
    // still on.
    zone.SetEnabled(false);
    EXPECT_NEAR(FlyOut(), 4.49f, 0.02f);
    rig.Run(0.2f);
    EXPECT_NEAR(actor->Position().z, 5.5f, 0.3f);
    EXPECT_EQ(actor->Velocity(), Vec3(0));
}

TEST_P(CharacterMovementTest, GlidesDownTheSameLineFromAnyFallAndOnlySteersSideways)
{
    // There is no floor, so the character can fall for as long as the test likes.
    Enter();
    auto& controller = character->Require<CharacterStateController>();
    for (const float falling : {0.1f, 0.5f, 2.0f})
    {
        input->movement = {};
        actor->SetYaw(90);
        controller.EnterInitialState();
        rig.Run(falling);
        const Vec3 entry = character->Position();
        controller.EnqueueTransition(character->Require<ZeroGravity>());
        // No reference is set, so the stick works along the world's axes. Facing +x, a push to -x
        // is straight against the glide and must change nothing, and neither must the jump. The
        // push to +z further down is sideways and does count.
        input->movement = {-1, 0};
        PressJump();
        rig.Run(1.5f);
        const Vec3 flown = actor->Position() - entry;
        EXPECT_NEAR(flown.x, 13.9f, 0.3f);
        // The line sinks 1 m for 3 m forward, after a drop of 3 m on entering that must not depend
        // on the speed of the fall.
        EXPECT_NEAR(flown.y, -3 - flown.x / 3, 0.02f);
        EXPECT_NEAR(flown.z, 0, 0.001f);
    }
    input->movement = {0, 1};
    rig.Run(1);
    EXPECT_LT(glm::distance(actor->Velocity(), {9, -3, 7}), 0.1f);
}

TEST_P(CharacterMovementTest, AKinematicCharacterHangsWhereItIs)
{
    Floor();
    Enter({0, 3, 0});
    actor->SetKinematic(true);
    const Vec3 held = actor->Position();
    rig.Run(1);
    EXPECT_EQ(actor->Position(), held);

    actor->SetKinematic(false);
    actor->SetAlwaysNotGrounded(true);
    rig.Run(1);
    // The floor still stops the fall from 3 m although the character never counts as grounded.
    EXPECT_NEAR(actor->Position().y, 0, 0.002f);
    EXPECT_FALSE(actor->IsGrounded());
}

TEST_P(CharacterMovementTest, ClipsFollowTheMovement)
{
    Floor();
    Enter();
    const Animator& animator = *character->GetInChildren<Animator>();
    std::vector<std::string> played;
    const auto watch = [&](float seconds)
    {
        // Notes a state only when it differs from the last one noted, so a clip that lasts many
        // frames appears once.
        for (int frame = 0; frame < seconds * GetParam(); ++frame, rig.Frames())
            if (played.empty() || played.back() != animator.CurrentState())
                played.emplace_back(animator.CurrentState());
    };
    watch(0.1f);
    input->movement = {0, 1};
    watch(0.3f);
    PressJump();
    watch(0.3f);
    PressJump();
    // The stick is released in the air so that the landing leads to Idle and not back to Run.
    input->movement = {};
    watch(2);
    character->Require<CharacterStateController>().EnqueueTransition(character->Require<ZeroGravity>());
    watch(0.1f);
    EXPECT_EQ(played, (std::vector<std::string>{"Idle", "Run", "Jump", "Flip", "Fall", "Land", "Idle", "Glide"}));
}

} // namespace
} // namespace Engine
