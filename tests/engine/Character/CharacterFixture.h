#pragma once

#include "engine/Character/CharacterActor.h"
#include "engine/Character/CharacterInput.h"
#include "engine/Character/NormalMovement.h"
#include "engine/Core/Fields.h"
#include "engine/Core/Math.h"
#include "engine/Core/Time.h"
#include "engine/Scene/ComponentRegistry.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/Placement.h"
#include "tests/support/Rig.h"

#include <gtest/gtest.h>

namespace Engine
{

/// A player's hands.
struct TestInput : CharacterInput
{
    bool GetBool(std::string_view action) override { return action == "Jump" && jump; }
    float GetFloat(std::string_view) override { return 0; }
    Vec2 GetVector2(std::string_view action) override { return action == "Movement" ? movement : Vec2(0); }

    Vec2 movement{0};
    bool jump = false;
};

/// Moves its object in every frame, as the props do.
struct TestProp : Component
{
    void Describe(Fields& fields) override { fields("velocity", velocity)("spin", spin); }
    void OnUpdate(float seconds) override
    {
        Object& object = GetObject();
        object.SetPose(object.Position() + velocity * seconds,
                       glm::normalize(FromEuler(spin * seconds) * object.Rotation()));
    }

    Vec3 velocity{0};
    Vec3 spin{0};
};

/// The shipped character, at the frame rate that is the test's parameter.
class CharacterFixture : public testing::TestWithParam<int>
{
protected:
    CharacterFixture()
    {
        rig.frameSeconds = 1.0 / GetParam();
        rig.App().Components().Add<TestInput>("TestInput");
        rig.App().Components().Add<TestProp>("TestProp");
    }

    Object& Floor() { return rig.Spawn(R"({"Collider": {"size": [80, 1, 80], "position": [0, -0.5, 0]}})"); }

    /// Puts the character there, standing if there is ground.
    void Enter(Vec3 feet = Vec3(0))
    {
        character = &rig.Spawn(R"({"template": "Player/Character", "TestInput": {}})", {.position = feet});
        actor = character->Get<CharacterActor>();
        input = character->Get<TestInput>();
        NormalMovement& movement = character->Require<NormalMovement>();
        _counting += movement.groundJumped.Subscribe([this] { ++groundJumps; });
        _counting += movement.airJumped.Subscribe([this] { ++airJumps; });
        actor->ForceGrounded();
        rig.Run(0.1f);
    }

    /// Lets go of the jump button for a frame if it is held, then holds it until the character has answered.
    void PressJump()
    {
        if (std::exchange(input->jump, false))
            rig.Frames();
        input->jump = true;
        rig.Frames((GetParam() + 59) / 60);
    }

    /// Runs until it lands, and tells how high it got.
    float FlyOut()
    {
        float top = actor->Position().y;
        EXPECT_TRUE(rig.RunUntil([&] { return top = std::max(top, actor->Position().y), actor->IsGrounded(); }));
        return top;
    }

    Testing::Rig rig;
    Object* character = nullptr;
    CharacterActor* actor = nullptr;
    TestInput* input = nullptr;
    int groundJumps = 0;
    int airJumps = 0;

private:
    Subscriptions _counting;
};

} // namespace Engine
