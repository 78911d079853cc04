/*
 * Spawns objects from JSON text and checks the tree that results: placement and references inside
 * nested templates, operations bound to events, the wording of content errors, and poses across a
 * change of parent. Templates are added to the rig as assets first, because the spawned text
 * refers to them by file name without the extension.
 */
#include "engine/Scene/Placement.h"
#include "engine/Scene/World.h"
#include "tests/engine/Scene/Probe.h"

namespace Engine
{

using Templates = SceneTest;

TEST_F(Templates, ANestedTemplateTakesParametersAndOverridesAndKeepsItsOwnReferences)
{
    rig.AddAsset("Lamp.json", R"({"parameters": {"reach": [0, 1, 0]}, "Probe": {"other": "Bulb"},
        "children": [{"name": "Bulb", "position": "$reach"}]})");

    Object& street = rig.Spawn(R"({"Probe": {"others": "Lamps/*"}, "children": [{"name": "Lamps", "children": [
        {"template": "Lamp", "repeat": {"count": 2, "orbit": [0, 90, 0]}, "position": [0, 0, 5]},
        {"template": "Lamp", "with": {"reach": [0, 3, 0]}, "each": [[1, 0, 0], {"overrides": {"Bulb": {"scale": 2}}}]}
    ]}]})",
                               {.position = Vec3{0, 10, 0}});

    // The first entry puts lamps at (0, 10, 5) and, turned 90 degrees about y, at (5, 10, 0); the
    // default reach lifts their bulbs to height 11. The second entry passes a reach of 3, hence
    // height 13. Each lamp must find its own Bulb although four objects bear that name.
    const auto& lamps = street.Require<Probe>().others;
    const Vec3 bulbs[] = {{0, 11, 5}, {5, 11, 0}, {1, 13, 0}, {0, 13, 0}};
    ASSERT_EQ(lamps.size(), 4u);
    for (std::size_t i = 0; i < lamps.size(); ++i)
        EXPECT_LT(glm::distance(lamps[i]->other->Position(), bulbs[i]), 1e-4f) << i;
    EXPECT_EQ(lamps[1]->GetObject().Name(), "Lamp 2");
    EXPECT_EQ(lamps[3]->other->Scale(), Vec3{2});
}

TEST_F(Templates, AnEventCallsItsOperationsInOrderAndSkipsDestroyedTargets)
{
    // A call without a target, like Note(a), goes to the object that holds the event.
    Object& root = rig.Spawn(R"json({"name": "A", "Probe": {"fired": ["B:Probe.Note(b)", "Note(a)", "C:Hide"]},
        "children": [{"name": "B", "Probe": {}}, {"name": "C"}]})json");
    journal.Take();
    root.Require<Probe>().fired.Emit();
    EXPECT_EQ(journal.Take(), "B.b A.a ");
    EXPECT_FALSE(root.Find("C")->IsActive());

    // Destroying B notes steps of its own, which the next Take throws away, so only the second
    // Emit is compared.
    root.Find("B")->DestroyNow();
    journal.Take();
    root.Require<Probe>().fired.Emit();
    EXPECT_EQ(journal.Take(), "A.a ");
}

TEST_F(Templates, AMistakeNamesItsFileAndFieldAndLeavesNothingBehind)
{
    rig.AddAsset("Loop.json", R"({"children": [{"template": "Loop"}]})");
    rig.AddAsset("Inner.json", R"({"Probe": {"other": "Nobody"}})");
    // Only the start and end of a message are compared. In the Inner case the end also shows the
    // template through which the error was reached.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"name": "A", "postion": 1})", "A.postion: unknown key"},
        {R"({"name": "A", "Prob": {}})", "A.Prob: unknown component"},
        {R"({"name": "A", "Probe": {"othr": 1}})", "A.Probe.othr: unknown key"},
        {R"({"name": "A", "Probe": {"fired": ["Dance"]}})", "A.Probe.fired[0]: there is no operation \"Dance\""},
        {R"({"children": [{"template": "Inner"}]})", "> Inner: Inner.Probe.other: there is no object \"Nobody\""},
        {R"({"template": "Inner", "with": {"size": 1}})", "with: there is no parameter \"size\""},
        {R"({"template": "Loop"})", "\"Loop\" contains itself"},
        {R"({"style": "none"})", "style: there is no style \"none\""},
        {R"({"children": 3})", "children: expected a list"},
    };
    for (const auto& mistake : cases)
        EXPECT_THAT([&] { rig.Spawn(mistake.first); },
                    testing::ThrowsMessage<ContentError>(
                        testing::AllOf(testing::StartsWith("Test "), testing::EndsWith(mistake.second))));
    // Some mistakes surface only after objects could have been made, such as a reference to a
    // missing name, so a failed spawn must take its partial tree down again.
    EXPECT_EQ(rig.Get<World>().ObjectCount(), 0u);
}

TEST_F(Templates, AnObjectKeepsItsWorldPoseWhenAskedToOnChangingParent)
{
    Object& parent = rig.Spawn(R"({"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": 2})");
    Object& child = rig.Spawn(R"({"position": [5, 0, 0]})");

    // To stay at (5, 0, 0) the child needs the local position (1.5, -1, 2) and scale 0.5: the
    // offset (4, -2, -3) turned back by 90 degrees and halved.
    child.SetParent(&parent, Object::Keep::WorldPose);
    EXPECT_LT(glm::distance(child.Position(), Vec3{5, 0, 0}) + glm::distance(child.Scale(), Vec3{1}), 1e-5f);

    const auto version = child.PoseVersion();
    parent.SetPosition({1, 3, 3});
    // The child itself was not written to; its version must change because its parent moved.
    EXPECT_NE(child.PoseVersion(), version);
    EXPECT_NEAR(child.Position().y, 1, 1e-5f);
}

} // namespace Engine
