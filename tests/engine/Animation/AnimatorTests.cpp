/*
 * Tests curves, the animator and the spring bone by spawning objects from JSON and stepping frames
 * of fixed length. The fixture's clips move one child, Leg, while an Ear on the root records the
 * weight of each event call, so poses and events can be checked on one tree. Expected values
 * follow from the frame length, the fade time and the leg's rest pose.
 */
#include "engine/Animation/Animator.h"
#include "engine/Animation/SpringBone.h"
#include "engine/Assets/Assets.h"
#include "engine/Core/Fields.h"
#include "engine/Core/Math.h"
#include "engine/Scene/ComponentRegistry.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/Operations.h"
#include "tests/support/Rig.h"

#include <gmock/gmock.h>

namespace Engine
{
namespace
{

struct Ear : Component
{
    // Clips call by name, so the method has to be exposed under the name their events use.
    void Expose(Operations& operations) override { operations("OnFootstep", &Ear::OnFootstep); }
    void OnFootstep(float weight) { weights.push_back(weight); }

    std::vector<float> weights;
};

class AnimatorTest : public testing::Test
{
protected:
    AnimatorTest()
    {
        // At 0.05 s a frame, a fade of 0.2 s takes four frames.
        rig.frameSeconds = 0.05;
        // The type must be registered before the spawn below, whose JSON names it. Ear sits on the
        // parent of the animator's object, so event calls have to reach beyond that object.
        rig.App().Components().Add<Ear>("Ear");
        root = &rig.Spawn(R"({"Ear": {}, "children": [{
            "Animator": {"initialState": "Idle", "states": {
              "Idle": {"loop": true},
              "Walk": {"loop": true, "tracks": {"Leg": {"position": [[0, 0, 0, 2]], "rotation": [[0, 0, 90, 0]]}},
                       "events": [{"time": 0, "call": "OnFootstep"}]},
              "Show": {"tracks": {"Leg": {"scale": [[0, 0], [1, 1.5]], "active": [[0, 0], [0.5, 1]]}},
                       "events": [{"time": 1, "call": "OnFootstep"}]}}},
            "children": [{"name": "Leg", "position": [1, 0, 0], "scale": 2}]}]})");
        animator = root->GetInChildren<Animator>();
        leg = root->Find("Leg");
    }

    Testing::Rig rig;
    Object* root = nullptr;
    Object* leg = nullptr;
    Animator* animator = nullptr;
};

TEST(AnimationCurveTest, LoopsWithoutAKinkAndNeverOvershoots)
{
    auto curve = FromJson<AnimationCurve>(Json::Parse("[[0.2, 0], [0.3, 9], [0.5, 10], [0.9, -4]]"), {});
    // The loop closes through the gap from the key at 0.9 to the one at 0.2 in the next round, so
    // times 0 and 1 both lie inside that piece.
    curve.Loop(1);
    EXPECT_FLOAT_EQ(curve.At(0.3f).x, 9);
    for (float time = 0; time < 1; time += 0.01f)
        EXPECT_THAT(curve.At(time).x, testing::AllOf(testing::Ge(-4.001f), testing::Le(10.001f)));
    EXPECT_NEAR(curve.At(1).x, curve.At(0).x, 1e-4f);
    // The rise just after the first key must equal the rise just before it, which belongs to the
    // closing piece.
    EXPECT_NEAR(curve.At(0.2001f).x - curve.At(0.2f).x, curve.At(0.2f).x - curve.At(0.1999f).x, 1e-4f);
}

TEST_F(AnimatorTest, BlendsFromRestAndCallsEventsWithTheClipsWeight)
{
    animator->CrossFade("Walk", 0.2f);
    rig.Frames(2);
    // Two of four frames give half weight. The clip's position is added to the rest pose: (1, 0,
    // 0) plus half of (0, 0, 2).
    EXPECT_LT(glm::distance(leg->LocalPosition(), {1, 0, 1}), 1e-4f);
    EXPECT_NEAR(YawOf(leg->Forward()), 45, 0.01f);

    animator->SetSpeed("Walk", 2);
    rig.Run(1.2f);
    // The event at time 0 fires in the first frame, a quarter into the fade. Then 0.1 s plus 1.2 s
    // at double speed make 2.5 s of clip, which passes its start again at 1 and 2, now at full
    // weight.
    EXPECT_THAT(root->Require<Ear>().weights, testing::ElementsAre(0.25f, 1, 1));
    animator->CrossFade("Idle", 0.2f);
    rig.Run(0.3f);
    // Idle has no tracks, so the leg must return to its rest pose exactly.
    EXPECT_EQ(leg->LocalPosition(), Vec3(1, 0, 0));
}

TEST_F(AnimatorTest, AClipThatEndsShowsAtOnceHoldsItsLastPoseAndPlaysAgain)
{
    // The second round shows that Play starts a finished clip over.
    for (std::size_t showing = 1; showing <= 2; ++showing)
    {
        animator->Play("Show");
        // No frame has run since Play, so Play itself must have applied the first pose.
        EXPECT_EQ(leg->LocalScale(), Vec3(0));
        EXPECT_FALSE(leg->IsActive());
        rig.Run(2);
        EXPECT_TRUE(animator->IsFinished());
        // Scale multiplies the rest pose: 1.5 times 2.
        EXPECT_EQ(leg->LocalScale(), Vec3(3));
        EXPECT_TRUE(leg->IsActive());
        EXPECT_EQ(root->Require<Ear>().weights.size(), showing);
    }
}

TEST_F(AnimatorTest, AnOverrideReplacesAStatesClip)
{
    rig.AddAsset("Pose.json", R"({"tracks": {".": {"position": [[0, 0, 3, 0]]}}})");
    animator->Override("Idle", rig.Get<Assets>().Load<AnimationClip>("Pose"));
    // Idle is already playing and no frame runs, so the override must show at once. It lifts the
    // animator's own object by 3 and the leg goes with it.
    EXPECT_EQ(leg->Position(), Vec3(1, 3, 0));
}

TEST_F(AnimatorTest, BrokenClipsAreRefused)
{
    // In order: a track for an object that is not there, two numbers for a scale, two keys at one
    // time, a key at 2 s in a clip of default length, and a length of zero.
    for (const char* clip : {R"({"tracks": {"Nobody": {}}})", R"({"tracks": {".": {"scale": [[0, 1, 2]]}}})",
                             R"({"tracks": {".": {"scale": [[0.5, 1], [0.5, 2]]}}})",
                             R"({"tracks": {".": {"scale": [[2, 1]]}}})", R"({"length": 0})"})
        EXPECT_THROW(rig.Spawn(fmt::format(R"({{"Animator": {{"states": {{"A": {}}}}}}})", clip)), ContentError)
            << clip;
    EXPECT_THROW(animator->Play("Swim"), ContentError);
}

TEST_F(AnimatorTest, ASpringBoneTrailsSettlesAndLetsGo)
{
    Object& arm = rig.Spawn(R"({"SpringBone": {"bone": "."}})");
    const auto travel = [&]
    {
        for (int frame = 0; frame < 10; ++frame, rig.Frames())
            arm.SetPosition(arm.Position() + Vec3(0, 0, 0.4f));
    };
    travel();
    // The point below the arm has to lag behind the movement along z.
    EXPECT_LT(arm.ToWorld({0, -1, 0}).z, arm.Position().z - 0.1f);
    rig.Run(3);
    EXPECT_GT(arm.Up().y, 0.9999f);
    // Sets the arm swinging again, so that disabling the component has a rotation to undo.
    travel();
    arm.Require<SpringBone>().SetEnabled(false);
    EXPECT_EQ(arm.LocalRotation(), NoRotation);
}

} // namespace
} // namespace Engine
