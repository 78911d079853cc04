/*
 * Spawns props from small JSON records, runs the rig for a set time and checks their motion, their
 * triggers and what they leave behind. The fixture registers the prop components before launch,
 * lays a floor whose top is at height 0 and adds a "Leftover" template. Tests count the instances
 * of that template to learn how often a prop was replaced or destroyed. `Frames` counts frames and
 * `Run` seconds, so an expected angle or distance is often a speed times a time.
 */
#include "engine/Character/CharacterActor.h"
#include "engine/Container/ScopeBuilder.h"
#include "engine/Core/Math.h"
#include "engine/Core/Time.h"
#include "engine/Render/MeshRenderer.h"
#include "engine/Scene/Placement.h"
#include "engine/Scene/World.h"
#include "game/Parkour/ParkourEvents.h"
#include "game/props/Ball.h"
#include "game/props/PropComponents.h"
#include "tests/support/Rig.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Tamberlo;

namespace
{

class Props : public testing::Test, public Testing::Rig
{
protected:
    using Rig::Run;

    Props()
    {
        RegisterPropComponents(App().Components());
        App().Launch([](ScopeBuilder& builder) { builder.Channels<PlayerFinishedEvent>(); });
        Spawn(R"({"Collider": {"size": [80, 1, 80], "position": [0, -0.5, 0]}})");
        AddAsset("Leftover.json", R"({"tag": "Leftover"})");
    }

    CharacterActor& Character(std::string_view tag, Vec3 position = Vec3(0))
    {
        const std::string json = fmt::format(R"({{"template": "Player/Character", "tag": "{}"}})", tag);
        return Spawn(json, {.position = position}).Require<CharacterActor>();
    }

    Object& Crate()
    {
        return Spawn(R"({"tag": "Crate", "position": [0, 5, 0], "Collider": {}, "RigidBody": {"kinematic": true},
                         "MeshRenderer": {"mesh": {"shape": "Box"}}})");
    }

    /// Takes an object out of a zone around the origin, and brings it back.
    void Reenter(Object& object)
    {
        // Three frames at each place let the zone notice the exit before the return counts as a
        // new entry.
        for (const float x : {20.0f, 0.0f})
        {
            object.SetPosition({x, 5, 0});
            Frames(3);
        }
    }

    std::size_t Leftovers()
    {
        // Only roots are looked at, so a leftover spawned under a parent would not be counted.
        const auto roots = Get<World>().Roots();
        return std::count_if(roots.begin(), roots.end(), [](const Object* root) { return root->Tag() == "Leftover"; });
    }
};

TEST_F(Props, MovingPropsKeepTheirPaceAndStopWithGameTime)
{
    const Object& spinner = Spawn(R"({"ContinuousRotation": {"rotationSpeed": 60}})");
    const Object& idle = Spawn(R"({"ContinuousRotation": {"rotateAroundY": false}})");
    // A speed of 1.5708 is a quarter turn in radians, so after one second the sine is at its peak:
    // the pendulum stands at 20 + 30 = 50 degrees, and the floater below at the top of its rise.
    const Object& pendulum =
        Spawn(R"({"rotation": [0, 20, 0], "Pendulum": {"speed": 1.5708, "maxAngleX": 0, "maxAngleY": 30}})");
    const Object& floater = Spawn(R"({"position": [0, 3, 0], "Levitation": {"frequency": 1.5708}})");
    Run(1);
    // The second run must add nothing; if it did, the spinner would stand at 120 degrees instead
    // of 60.
    Get<Time>().scale = 0;
    Run(1);

    EXPECT_NEAR(YawOf(spinner.Forward()), 60, 0.1);
    EXPECT_EQ(idle.Rotation(), NoRotation);
    EXPECT_NEAR(YawOf(pendulum.Forward()), 50, 0.1);
    EXPECT_NEAR(floater.Position().y, 3.5, 0.01);
}

TEST_F(Props, AWheelSpinsUpRunsDownRestsAndBeginsAgain)
{
    const Object& wheel =
        Spawn(R"({"WheelOfFortune": {"speedEffects": ["Sparks"]}, "children": [{"name": "Sparks"}]})");
    // Measures the chord that the tip of the up vector covers in one frame and takes it for the
    // arc. At 500 / 60 = 8.33 degrees the two differ by less than 0.01, well within the tolerance.
    const auto degreesInAFrame = [&]
    {
        const Vec3 before = wheel.Up();
        Frames();
        return glm::degrees(glm::length(wheel.Up() - before));
    };

    // The checks fall at about 5, 11 and 13 seconds: at full speed, at rest, and early in the next
    // spin, where the speed is still far from its peak and the tolerance is wider.
    Run(5);
    EXPECT_NEAR(degreesInAFrame(), 500.0 / 60, 0.1);
    EXPECT_TRUE(wheel.Find("Sparks")->IsActive());
    Run(6);
    EXPECT_EQ(degreesInAFrame(), 0);
    EXPECT_FALSE(wheel.Find("Sparks")->IsActive());
    Run(2);
    EXPECT_NEAR(degreesInAFrame(), 100.0 / 60, 0.2);
}

TEST_F(Props, AConveyorCarriesAlongItsOwnAxis)
{
    // Turned by 90 degrees, the belt's forward axis lies along x, so 3 m/s for 2 seconds carries
    // the character 6 m that way. A belt that pushed along the world's z would leave x at 0.
    Spawn(R"({"rotation": [0, 90, 0], "Trigger": {"size": 20}, "Conveyor": {"speed": 3}})");
    const CharacterActor& actor = Character("Bot");
    Run(2);
    EXPECT_NEAR(actor.Position().x, 6, 0.15);
}

TEST_F(Props, AFanLiftsAStandingCharacterOnlyWhenItBreaksTheGroundsHold)
{
    const std::pair<const char*, bool> cases[] = {
        {R"("mode": "VELOCITY_CHANGE", "speed": 1, "forceNotGrounded": true)", true},
        {R"("mode": "FORCE", "speed": 60, "forceNotGrounded": true)", true},
        {R"("mode": "RIGIDBODY_FORCE", "speed": 1, "forceNotGrounded": true)", false},
        {R"("mode": "RIGIDBODY_ACCELERATION", "speed": 60)", false}};
    Vec3 place(0);
    for (const auto& [fields, lifts] : cases)
    {
        // Each case gets its own ground 8 m further on. A fan's zone reaches 3 m to either side,
        // so it cannot touch the character of the case before.
        place.x += 8;
        const CharacterActor& actor = Character("Bot", place);
        // The character settles first, so that the fan meets one that already stands on the
        // ground.
        Run(0.2f);
        Spawn(fmt::format(R"({{"Trigger": {{"size": 6}}, "Fan": {{{}}}}})", fields), {.position = place});
        Run(0.6f);
        EXPECT_EQ(actor.Position().y > 2, lifts) << fields;
    }
}

TEST_F(Props, ACannonScattersItsBallsAheadAndTheyDoNotLast)
{
    AddAsset(
        "Shot.json",
        R"({"Collider": {"shape": "Sphere", "size": 0.1}, "RigidBody": {}, "Ball": {"rigidBody": ".", "destroyDelay": 2.1}})");
    // At ordinary gravity a ball falls about 22 m in its 2.1 seconds, so from a height of 90 none
    // reaches the floor.
    const Object& cannon = Spawn(R"({"position": [0, 90, 0], "rotation": [0, 90, 0],
                                     "BallCannon": {"ballPrefab": "Shot", "cooldown": 0.25, "force": [0, 0, 5]}})");
    // The extra 0.05 keeps the count off the edge of a shot. The balls are then 0.05, 0.30 and so
    // on up to 2.05 seconds old, which makes nine; the next older, at 2.30, is past its 2.1.
    Run(5.05f);

    const std::vector<Ball*> balls = cannon.GetAllInChildren<Ball>();
    ASSERT_EQ(balls.size(), 9u);
    int toTheLeft = 0;
    for (const Ball* ball : balls)
    {
        EXPECT_GE(ball->GetObject().Position().x, 0);
        // With the cannon facing along x, its left is the positive z side. A count strictly
        // between 0 and 9 shows that the balls did not all go the same way.
        toTheLeft += ball->GetObject().Position().z > 0;
    }
    EXPECT_GT(toTheLeft, 0);
    EXPECT_LT(toTheLeft, 9);
}

TEST_F(Props, ADoorFliesOpenForThePlayerAloneUnlessItIsShut)
{
    // Returns a handle rather than a reference, since a door may be destroyed during the test and
    // its handle then reads as empty.
    const auto door = [&](bool shut, float x) -> Handle<Object>
    {
        return &Spawn(
            fmt::format(
                R"({{"template": "Course/Door", "with": {{"shut": {}}}, "overrides": {{"Sound": {{"VolumeChanger": null}}}},
                                       "InstantiateTemplateOnDestroy": {{"prefabToInstantiate": "Leftover"}}}})",
                shut),
            {.position = Vec3(x, 1.5f, 0.8f)});
    };
    const Handle<Object> open = door(false, 0), shut = door(true, 10), ignored = door(false, 20);
    Frames(2);
    EXPECT_FALSE(shut->Find("Barred")->IsActive());

    Character("Player");
    Character("Player", {10, 0, 0});
    Character("Bot", {20, 0, 0});
    // After half a second the opened door is on its way but still exists, so its position can be
    // read. Six seconds later it is gone and has left the single leftover; the other two doors
    // survive and add none.
    Run(0.5f);
    EXPECT_GT(open->Position().z, 2);
    Run(6);

    EXPECT_FALSE(open);
    EXPECT_EQ(Leftovers(), 1u);
    EXPECT_TRUE(shut->Find("Barred")->IsActive());
    EXPECT_FALSE(shut->Find("Leaf")->IsActive());
    EXPECT_EQ(ignored->Position(), Vec3(20, 1.5f, 0.8f));
}

TEST_F(Props, BubblesAndEventTriggersAnswerToThePlayerAlone)
{
    const Object& bubble = Spawn(R"({"Trigger": {}, "PopitElement": {}})");
    const Object& plate = Spawn(
        R"({"Trigger": {}, "EventTrigger": {"triggered": "Lamp:Show"}, "children": [{"name": "Lamp", "active": false}]})");
    // The bot goes first: a bubble that the player has popped is inactive and could no longer show
    // whether a bot pops it.
    for (const bool player : {false, true})
    {
        Character(player ? "Player" : "Bot");
        Frames(3);
        EXPECT_EQ(bubble.IsActive(), !player);
        EXPECT_EQ(plate.Find("Lamp")->IsActive(), player);
    }
}

TEST_F(Props, AnObjectThatEntersTwiceIsReplacedOnceAndItsRoutinesEndWithIt)
{
    Spawn(R"({"Trigger": {"size": [4, 20, 4]}, "MaterialChanger": {"tagSettingsList":
              [{"tagName": "Crate", "newMaterial": {"glow": 1}, "destroyDelay": 1, "spawnPrefab": "Leftover"}]}})");
    const Handle<Object> crate = &Crate();
    const Handle<CharacterActor> bystander = &Character("Bot");
    Frames(3);
    // This second entry comes a few frames after the first, well within the one second before the
    // crate is destroyed. Two entries are thus pending for one object, and only one leftover may
    // result.
    Reenter(*crate);
    EXPECT_EQ(crate->Require<MeshRenderer>().material->glow, 1);

    Run(2);
    EXPECT_FALSE(crate);
    EXPECT_TRUE(bystander);
    EXPECT_EQ(Leftovers(), 1u);
}

TEST_F(Props, AStretchedObjectIsLeftAloneUntilItIsPutBackOrThePartIsFinished)
{
    Spawn(R"({"Trigger": {"size": [4, 20, 4]}, "InteractiveTriggerMaterialChanger": {"tagSettingsList":
              [{"tag": "Crate", "newMaterial": {"glow": 1}, "prefabToSpawn": "Leftover", "prefabLifetime": 3}]}})");
    Object& crate = Crate();
    Run(1);
    EXPECT_EQ(crate.LocalScale(), Vec3(2.5f, 1, 1));
    EXPECT_TRUE(crate.Require<MeshRenderer>().material);

    // The crate is still changed, so this entry must be ignored and the count stays at 1. Once the
    // event is published, the same movement counts again and brings the second leftover.
    Reenter(crate);
    EXPECT_EQ(Leftovers(), 1u);
    Get<Channel<PlayerFinishedEvent>>().Publish();
    Reenter(crate);
    EXPECT_EQ(Leftovers(), 2u);

    // Four seconds outlast the lifetime of 3 of the younger leftover too, and by then the crate
    // must have its own scale and material back.
    Run(4);
    EXPECT_EQ(crate.LocalScale(), Vec3(1));
    EXPECT_FALSE(crate.Require<MeshRenderer>().material);
    EXPECT_EQ(Leftovers(), 0u);
}

TEST_F(Props, OnlyWhatIsDestroyedInPlayLeavesSomethingBehind)
{
    constexpr auto Fuse =
        R"({"DeleteAfterTime": {}, "InstantiateTemplateOnDestroy": {"prefabToInstantiate": "Leftover"}})";
    // Destroyed before a frame has run, this one must leave nothing.
    Spawn(Fuse).DestroyNow();
    Spawn(Fuse);
    Run(2.9f);
    EXPECT_EQ(Leftovers(), 0u);
    // The second `Spawn` above runs out between 2.9 and 3.1 seconds and leaves the one leftover.
    // This one is only 0.2 seconds old when the world is unloaded, so it shows that unloading an
    // object leaves nothing.
    Spawn(Fuse);
    Run(0.2f);
    EXPECT_EQ(Leftovers(), 1u);

    Get<World>().UnloadAll();
    EXPECT_EQ(Leftovers(), 0u);
}

} // namespace
