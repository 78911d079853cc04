/*
 * Checks colliders, triggers, characters and rigid bodies in a simulated world that the Rig steps
 * frame by frame. Solid shapes are probed with rays from above, triggers through a Witness
 * component that notes what it is told, and bodies by where they end up. Objects are spawned from
 * JSON, so the reading of shapes and components is tested along the way.
 */
#include "engine/Character/CharacterActor.h"
#include "engine/Core/Fields.h"
#include "engine/Core/Math.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/RigidBody.h"
#include "engine/Physics/TriggerListener.h"
#include "engine/Scene/ComponentRegistry.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/Placement.h"
#include "tests/support/Rig.h"

#include <gmock/gmock.h>

namespace Engine
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

// Records the tags of those that enter and leave, and merely counts the stays. The hook onEnter
// runs after the entry is noted, so the record survives a hook that throws.
struct Witness : Component, TriggerListener
{
    void OnTriggerEnter(Collider& other) override
    {
        heard.push_back("enter " + other.GetObject().Tag());
        if (onEnter)
            onEnter();
    }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { heard.push_back("exit " + other.GetObject().Tag()); }
    // Empties the list as it returns it, so each check sees just what happened since the one
    // before.
    std::vector<std::string> Take() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;
    std::function<void()> onEnter;
    int stays = 0;
};

class PhysicsTest : public testing::Test
{
protected:
    // The component must be registered by name before a test spawns JSON that mentions "Witness".
    PhysicsTest() { rig.App().Components().Add<Witness>("Witness"); }

    /// The height of whatever is solid at that place, seen from above.
    std::optional<float> TopAt(float x, float z)
    {
        // The ray starts at height 50 and is 100 long, so it reaches down to -50; an empty result
        // means nothing solid in that column.
        const std::optional<Hit> hit = rig.Get<Physics>().Collision().Raycast({x, 50, z}, -Axis::Up, 100);
        return hit ? std::optional(hit->point.y) : std::nullopt;
    }

    Object& Visitor(Vec3 feet)
    {
        return rig.Spawn(R"({"tag": "Player", "CharacterActor": {}, "Witness": {}})", {.position = feet});
    }

    Testing::Rig rig;
};

TEST_F(PhysicsTest, RaysMeetEveryShapeWhereItIsAndNeverATriggerOrACharacter)
{
    // Holds a shape, the x at which to probe it, and the height expected there. A sphere of size 2
    // has radius 1, so at 0.6 its surface is at 0.8. The capsule adds 2 for the straight half
    // below its cap, which gives 2.8. The extrusion slopes down to 0.5 at x 0.5, doubled by its
    // size to 1.
    const std::tuple<const char*, float, float> cases[] = {
        {R"("size": [2, 3, 4], "position": [0, 1, 0])", 0.9f, 2.5f},
        {R"("shape": "Sphere", "size": 2)", 0.6f, 0.8f},
        {R"("shape": "Capsule", "size": [2, 6, 2])", 0.6f, 2.8f},
        {R"("shape": "Cylinder", "size": [2, 6, 2], "rotation": [90, 0, 0])", 0.6f, 0.8f},
        {R"("shape": "Extrusion", "points": [[-1, 0], [1, 0], [-1, 2]], "size": [1, 2, 3])", 0.5f, 1},
        {R"("shape": "Hull", "points": [[-1, 0, -1], [-1, 0, 1], [1, 0, 0], [0, 1, 0]])", 0.5f, 0.5f},
    };
    // This trigger and the visitor stay in the way of the rays throughout, so a ray that met
    // either would spoil the heights below.
    rig.Spawn(R"({"Trigger": {"size": 20}})");
    Visitor({0.6f, 5, 0});
    for (const auto& [shape, x, top] : cases)
    {
        SCOPED_TRACE(shape);
        Object& object = rig.Spawn(fmt::format(R"({{"Collider": {{{}}}}})", shape));
        EXPECT_NEAR(TopAt(x, 0).value_or(-1), top, 0.015f);
        // Each shape ends at x 1, so a ray just beyond has to miss.
        EXPECT_FALSE(TopAt(1.05f, 0));
        object.DestroyNow();
    }
    EXPECT_THROW(rig.Spawn(R"({"Collider": {"shape": "Hull", "points": [[0, 0, 0]]}})"), ContentError);
}

TEST_F(PhysicsTest, AColliderFollowsItsParentsPoseScaleAndSwitch)
{
    Object& parent = rig.Spawn(R"({"children": [{"position": [0, 0, 2], "Collider": {"position": [0, 1, 0]}}]})");
    parent.SetPose({10, 0, 0}, Yaw(90));
    parent.SetLocalScale(Vec3(2));
    rig.Frames();
    EXPECT_FALSE(TopAt(0, 2));
    // The child's offset of 2 is doubled and turned from forward to right, which puts it at x 14.
    // Its unit box doubles too and is centred at height 2, so it spans x 13 to 15 and reaches up
    // to 3.
    EXPECT_NEAR(TopAt(14.9f, 0).value_or(-1), 3, 0.002f);
    const BodyBounds bounds = parent.GetInChildren<Collider>()->Bounds();
    // Clamping the origin into the bounds gives their nearest point, which checks three sides at
    // once.
    EXPECT_LT(glm::distance(glm::clamp(Vec3(0), bounds.min, bounds.max), {13, 1, 0}), 0.002f);

    parent.SetActive(false);
    EXPECT_FALSE(TopAt(14, 0));
    // A scale of zero leaves nothing to collide with, and switching the object on again must cope
    // with that.
    parent.SetLocalScale(Vec3(0));
    parent.SetActive(true);
    rig.Frames();
    EXPECT_FALSE(TopAt(14, 0));
}

TEST_F(PhysicsTest, TriggersTellBothSidesOfExactOverlapsInTheFixedStepOnly)
{
    Object& zone = rig.Spawn(R"({"tag": "Damage", "Trigger": {"shape": "Sphere", "size": 4}, "Witness": {}})");
    // The middle of the visitor is about 2.55 from that of the zone, whose radius is 2. The
    // teleport below brings it to about 2.26, near enough to touch.
    Object& visitor = Visitor({1.8f, -0.8f, 1.8f});
    auto& actor = visitor.Require<CharacterActor>();
    Witness& ofZone = zone.Require<Witness>();
    Witness& ofVisitor = visitor.Require<Witness>();
    rig.Frames();
    EXPECT_THAT(ofZone.Take(), IsEmpty()) << "only their bounds meet";

    actor.Teleport({1.6f, -0.8f, 1.6f});
    // Moving alone tells nobody; the overlap is found in the next step.
    EXPECT_THAT(ofZone.Take(), IsEmpty());
    rig.Frames(3);
    EXPECT_THAT(ofZone.Take(), ElementsAre("enter Player"));
    EXPECT_THAT(ofVisitor.Take(), ElementsAre("enter Damage"));
    // The step that reports the entry counts as a stay too, hence three in three frames.
    EXPECT_EQ(ofZone.stays, 3);

    visitor.SetPosition({9, 0, 0});
    rig.Frames();
    EXPECT_THAT(ofZone.Take(), ElementsAre("exit Player"));
    // Now the zone moves onto the visitor, which has to count as an entry just as if the visitor
    // had moved.
    zone.SetPosition({9, 0, 0});
    rig.Frames();
    zone.SetActive(false);
    rig.Frames();
    EXPECT_THAT(ofVisitor.Take(), ElementsAre("exit Damage", "enter Damage", "exit Damage"));
}

TEST_F(PhysicsTest, AListenerMayDestroyItsTriggerOrThrowInTheMiddleOfAStep)
{
    Object& coin = rig.Spawn(R"({"Trigger": {}, "Witness": {}})");
    int collected = 0;
    // The coin goes away during its own callback, so the second visitor in the same place no
    // longer finds it.
    coin.Require<Witness>().onEnter = [&] { ++collected, coin.DestroyNow(); };
    Witness& faulty = rig.Spawn(R"({"Trigger": {}, "Witness": {}})").Require<Witness>();
    faulty.onEnter = [] { throw std::runtime_error("faulty"); };
    Visitor({});
    Visitor({});
    rig.Frames(2);
    EXPECT_EQ(collected, 1);
    // Two visitors over two frames make four stays, so an entry that threw still counts as an
    // overlap. The two errors are one for each entry.
    EXPECT_EQ(faulty.stays, 4);
    EXPECT_EQ(rig.TakeErrors().size(), 2u);
}

TEST_F(PhysicsTest, EachForceModeMindsMassAndTimeAsItShould)
{
    // Pushes 60 at a mass of 4 in each mode. Force minds mass and the step of a sixtieth of a
    // second: 60 / 4 / 60 is 0.25. Acceleration leaves out the mass (1), Impulse the time (15),
    // and VelocityChange both (60).
    for (const auto& [mode, speed] : {std::pair{ForceMode::Force, 0.25f},
                                      {ForceMode::Acceleration, 1.0f},
                                      {ForceMode::Impulse, 15.0f},
                                      {ForceMode::VelocityChange, 60.0f}})
    {
        Object& ball = rig.Spawn(R"({"Collider": {}, "RigidBody": {"mass": 4, "gravity": 0}})");
        ball.Require<RigidBody>().AddForce({60, 0, 0}, mode);
        // By then the visible position has covered one second of travel, so the distance equals
        // the speed.
        rig.Frames(61);
        EXPECT_NEAR(ball.Position().x, speed, 0.001f);
        ball.DestroyNow();
    }
}

TEST_F(PhysicsTest, AKinematicBodyWaitsThenFallsThroughATriggerOntoTheFloor)
{
    rig.Spawn(R"({"Collider": {"size": [20, 1, 20], "position": [0, -0.5, 0]}})");
    Witness& zone = rig.Spawn(R"({"position": [0, 4, 0], "Trigger": {}, "Witness": {}})").Require<Witness>();
    Object& door = rig.Spawn(R"({"tag": "Door", "position": [0, 6, 0], "Trigger": {"size": 0.2}, "Witness": {},
                                 "Collider": {"position": [0, 0.5, 0]}, "RigidBody": {"kinematic": true}})");
    // A kinematic body must ignore this push and not save it up, or the door would fly sideways
    // once released.
    door.Require<RigidBody>().AddForce({50, 0, 0}, ForceMode::Impulse);
    rig.Run(0.5f);
    EXPECT_EQ(door.Position(), Vec3(0, 6, 0));
    EXPECT_THAT(door.Require<Witness>().Take(), IsEmpty()) << "its own trigger does not count";

    door.Require<RigidBody>().SetKinematic(false);
    rig.Run(3);
    // The collider sits half a unit above the door's origin, so a door resting on the floor is
    // back at height 0.
    EXPECT_LT(glm::length(door.Position()), 0.2f);
    EXPECT_THAT(zone.Take(), ElementsAre("enter Door", "exit Door"));
}

TEST_F(PhysicsTest, ABodyIsDrawnAtAnEvenPaceAndFollowsAHandButNotItsParent)
{
    rig.frameSeconds = 1.0 / 144;
    Object& cannon = rig.Spawn("{}");
    Object& ball = rig.Spawn(R"({"Collider": {}, "RigidBody": {"gravity": 0}})", {.parent = &cannon});
    // A speed of 14.4 at 144 frames a second is 0.1 for each frame, the pace that the loop
    // expects.
    ball.Require<RigidBody>().AddForce({0, 0, 14.4f}, ForceMode::Impulse);
    rig.Run(0.1f);
    for (int frame = 0; frame < 30; ++frame)
    {
        const Vec3 before = ball.Position();
        // For the first 15 frames the parent moves and the ball must not follow. After that the
        // ball itself is lifted by 0.5 a frame, which has to show in full without disturbing its
        // pace.
        const float lift = frame < 15 ? 0 : 0.5f;
        if (lift == 0)
            cannon.SetPosition({frame, 0, 0});
        else
            ball.SetPosition(before + Axis::Up * lift);
        rig.Frames();
        ASSERT_LT(glm::distance(ball.Position() - before, {0, lift, 0.1f}), 0.001f);
    }
}

} // namespace
} // namespace Engine
