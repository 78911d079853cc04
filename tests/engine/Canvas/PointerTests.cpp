/*
 * Drives buttons, toggles, sliders and lists with simulated fingers and checks what they do in
 * answer. A test shows a canvas, sends presses, moves and releases through the rig at screen
 * positions, and reads clicks, values or list positions afterwards. The canvas system decides what
 * lies under a point, so covering, nesting and switched-off canvases are tested by asking it
 * directly. Controls that coast or settle need rig.Run before their resting place is read.
 */
#include "engine/Canvas/Canvas.h"
#include "engine/Canvas/Controls/ScrollList.h"
#include "engine/Canvas/Controls/Slider.h"
#include "engine/Canvas/Controls/SnapList.h"
#include "engine/Canvas/Controls/Toggle.h"
#include "engine/Core/Time.h"
#include "engine/Device/Input.h"
#include "engine/Scene/Object.h"
#include "tests/engine/Canvas/CanvasFixture.h"

using namespace Engine;
using namespace Testing;
using namespace testing;

namespace
{

// Adds a click counter to the canvas fixture. The listeners capture this; as members of the
// derived class they are destroyed before the rig in the base, and before the counter, which is
// declared ahead of them.
class CanvasPointer : public CanvasFixture
{
protected:
    void CountClicks(std::string_view button)
    {
        // Buttons counted in one test share the one counter.
        _listeners += Get<Button>(button).onClick.Subscribe([this] { ++clicks; });
    }

    int clicks = 0;

private:
    Subscriptions _listeners;
};

// The centre of the fixture's 1920 x 1080 screen, where a sized rectangle with no anchor or offset
// is centred.
const Vec2 Middle{960, 540};

} // namespace

TEST_F(CanvasPointer, AClickIsAPressAndAReleaseOnAButtonThatIsEnabled)
{
    Show(R"({"name": "A", "Rect": {"size": [360, 112]}, "Button": {}})");
    CountClicks("A");

    // Four ways not to click: release outside, press outside, a cancelled press, and a button that
    // is not interactable. The counter is checked once for all of them.
    Drag(rig, Middle, {0, 0});
    Drag(rig, {0, 0}, Middle);
    Point(rig, PointerPhase::Down, Middle);
    Point(rig, PointerPhase::Cancel, Middle);
    Get<Button>("A").SetInteractable(false);
    Click(rig, Named("A"));
    EXPECT_EQ(clicks, 0);

    Get<Button>("A").SetInteractable(true);
    // The button reaches 180 to either side, so a finger that moves 60 is still on it and the
    // click counts.
    Drag(rig, Middle, Middle + Vec2(60, 0));
    EXPECT_EQ(clicks, 1);
}

TEST_F(CanvasPointer, AFingerThatHoldsStillClicksWhatItPressedThoughThatMovedFromUnderIt)
{
    Show(R"({"name": "A", "Rect": {"size": [200, 112]}, "Button": {}})");
    CountClicks("A");
    const auto pressWhileMoving = [&](Vec2 release)
    {
        // Puts the button back under the finger, since the previous call left it moved.
        Get<Rect>("A").SetAnchor(Anchor::Point(Vec2(0.5f)));
        Point(rig, PointerPhase::Down, Middle);
        // The button's centre goes to 1440, so it spans 1340 to 1540 and no longer lies under the
        // press at 960.
        Get<Rect>("A").SetAnchor(Anchor::Point(Vec2(0.75f, 0.5f)));
        Point(rig, PointerPhase::Up, release);
    };
    pressWhileMoving(Middle);
    EXPECT_EQ(clicks, 1) << "as a pop-up's button that grows while it is pressed";
    // A release at 660 is off the button's new place and 300 from where the finger went down, so
    // neither being over it nor holding still can count.
    pressWhileMoving(Middle - Vec2(300, 0));
    EXPECT_EQ(clicks, 1) << "a finger that slides off still cancels";
}

TEST_F(CanvasPointer, AButtonSinksAndComesBackWhileTheGameIsPaused)
{
    Show(R"({"name": "A", "Rect": {"size": [360, 112]}, "Button": {}})");
    // With game time stopped, the sinking can move only by time that ignores the scale.
    rig.Get<Time>().scale = 0;
    rig.frameSeconds = 0.1;

    Point(rig, PointerPhase::Down, Middle);
    EXPECT_LT(Get<Rect>("A").flourish.origin.y, -3);
    Point(rig, PointerPhase::Up, Middle);
    rig.Run(1);
    // The comparison is exact: the button must end at rest, not merely come near it.
    EXPECT_EQ(Get<Rect>("A").flourish.origin.y, 0);
}

TEST_F(CanvasPointer, APopupCoversWhatIsBeneathItAndMayBeDestroyedByItsOwnButton)
{
    Show(
        R"({"name": "A", "Rect": {"anchor": "left", "size": 96}, "Toggle": {"mark": "Mark"}, "children": [{"name": "Mark"}]},
            {"name": "Popup", "children": [{"name": "Dim", "style": "dim"},
                {"name": "Close", "Rect": {"size": 96}, "Button": {"onClick": "Popup:Hide"}, "Image": {"box": {}}}]})");
    // The popup comes later among the siblings, so its Dim lies over A and takes the pointer
    // there.
    EXPECT_EQ(canvases.ObjectAt(CenterOf(Named("A"))), &Named("Dim"));

    // The popup, and the button within it, are destroyed while that button is still calling its
    // listeners. The subscription also outlives the button it listens to.
    const Subscription destroy = Get<Button>("Close").onClick.Subscribe([&] { Named("Popup").DestroyNow(); });
    Click(rig, Named("Close"));
    Click(rig, Named("A"));
    EXPECT_TRUE(Get<Toggle>("A").IsOn());
    EXPECT_TRUE(Named("Mark").IsActive());
}

TEST_F(CanvasPointer, AnOverlayKeepsItsPointerWhenTheCanvasAroundItHasNone)
{
    Show(R"({"Canvas": {"mode": "overlay"}, "children": [{"name": "Skip", "Rect": {"size": 100}, "Button": {}}]},
            {"name": "Layer", "Canvas": {}, "children": [{"name": "A", "Rect": {"size": 300}, "Button": {}}]})");
    // The point 1060, 640 lies within A, which reaches 150 from the middle, and outside Skip,
    // which reaches 50. Skip is listed first and A covers its place, yet as an overlay it stays
    // reachable.
    const Vec2 beside = Middle + 100.f;
    EXPECT_TRUE(IsReachable(rig, Named("Skip")));
    EXPECT_EQ(canvases.TargetAt(beside), &Named("A"));

    Get<Canvas>("Layer").SetEnabled(false);
    EXPECT_EQ(canvases.ObjectAt(beside), nullptr);
    Get<Canvas>("Layer").SetEnabled(true);

    // Refusing the pointer on the outer canvas also silences the plain canvas nested in it, but
    // not the overlay.
    root->Require<Canvas>().SetReceivesPointer(false);
    EXPECT_EQ(canvases.ObjectAt(beside), nullptr);
    EXPECT_TRUE(IsReachable(rig, Named("Skip")));
}

TEST_F(CanvasPointer, EachFingerWorksItsOwnControl)
{
    Show(R"({"name": "Low", "template": "UI/Widgets/Slider", "Rect": {"size": [480, 96], "offset": [0, -200]}},
            {"name": "High", "template": "UI/Widgets/Slider", "Rect": {"offset": [0, 200]}},
            {"name": "A", "Rect": {"size": [360, 112]}, "Button": {}})");
    CountClicks("A");

    // All three fingers are down before the first one moves; the last argument tells them apart.
    Point(rig, PointerPhase::Down, {960, 340}, 0);
    Point(rig, PointerPhase::Down, {960, 740}, 1);
    Point(rig, PointerPhase::Down, Middle, 2);
    Point(rig, PointerPhase::Move, {1060, 540}, 0);
    // The finger leaves the slider far behind, yet still works it, and the value stops at 0.
    Point(rig, PointerPhase::Move, {0, 0}, 1);
    Point(rig, PointerPhase::Up, Middle, 2);

    // The middle stands for a half, so 0.75 at 100 to the right means a travel of 400 within the
    // width of 480.
    EXPECT_FLOAT_EQ(Get<Slider>("Low").Value(), 0.75f);
    EXPECT_NEAR(CenterOf(Named("Low/Handle")).x, 1060, 0.01f);
    EXPECT_EQ(Get<Slider>("High").Value(), 0);
    EXPECT_EQ(clicks, 1);
}

TEST_F(CanvasPointer, AListTakesDragsFromItsButtonsCoastsAndStaysWithinItsEnds)
{
    Show(R"({"name": "List", "template": "UI/Widgets/ScrollList", "Rect": {"size": 600},
             "ScrollList": {"wheelStep": 100}, "overrides": {"Content":
            {"children": [{"name": "Row", "Rect": {"size": [360, 112]}, "Button": {}, "repeat": {"count": 20}}]}}})");
    ScrollList& list = Get<ScrollList>("List");
    CountClicks("Row 3");
    EXPECT_FALSE(IsReachable(rig, Named("Row 6")));

    const Vec2 row = CenterOf(Named("Row 3"));
    // A move of 5 is still a click on the row; the drag of 200 below belongs to the list, and the
    // row gets no click from it.
    Drag(rig, row, row + Vec2(0, 5));
    EXPECT_EQ(clicks, 1);
    Drag(rig, row, row + Vec2(0, 200));
    EXPECT_EQ(clicks, 1);
    // The tolerance leaves room for what is lost before the drag takes hold and for the first
    // coasting.
    EXPECT_NEAR(list.Position(), 200, 30);
    rig.Run(3);
    EXPECT_GT(list.Position(), 400);

    Drag(rig, Middle, Middle + Vec2(0, 500), 2);
    rig.Run(3);
    EXPECT_EQ(list.Position(), list.Range());
    EXPECT_TRUE(IsReachable(rig, Named("Row 20")));

    // The pointer is put over the list before the wheel turns. Two steps of 100 then move it back
    // from its end by 200.
    Point(rig, PointerPhase::Move, Middle);
    rig.Get<Input>().AddWheel({0, 2});
    rig.Run(1);
    EXPECT_FLOAT_EQ(list.Position(), list.Range() - 200);
}

TEST_F(CanvasPointer, AListShowsAChildByTheLeastMoveThatBringsItAndItsMarginIntoView)
{
    // Ten items of 100 in a window of 400: the far end is at 600. A margin too wide for the window centres the item.
    Show(
        R"({"name": "List", "Rect": {"size": [400, 100]}, "Mask": {}, "ScrollList": {"content": "Content", "horizontal":
            true}, "children": [{"name": "Content", "Rect": {"anchor": "stretch-left", "fit": "width"}, "Layout": {},
            "children": [{"name": "Item", "Rect": {"size": 100}, "repeat": {"count": 10}}]}]})");
    ScrollList& list = Get<ScrollList>("List");
    const struct
    {
        float from;
        const char* item;
        float margin;
        // Item 4 ends at 400, just in view from 0; with 50 to spare the list must move by 50. Item
        // 10 would need 650 and is held to 600. From 300, Item 5 and its margin span 350 to 550,
        // already in view, so nothing moves. Item 3 has its centre at 250, and 250 - 200 = 50
        // centres it.
        float showing;
    } cases[] = {{0, "Item 4", 0, 0},      {0, "Item 4", 50, 50}, {0, "Item 10", 50, 600}, {300, "Item 2", 50, 50},
                 {300, "Item 5", 50, 300}, {300, "Item 1", 0, 0}, {0, "Item 3", 500, 50}};
    for (const auto& each : cases)
    {
        // The least move depends on where the list stands, so each case sets its own start.
        list.JumpTo(each.from);
        EXPECT_FLOAT_EQ(list.PositionShowing(Get<Rect>(each.item), each.margin), each.showing)
            << each.item << " from " << each.from << " with " << each.margin << " to spare";
    }
}

TEST_F(CanvasPointer, ASnapListRestsOnAPanelWhateverHappensToIt)
{
    Show(R"({"name": "List", "template": "UI/Widgets/SnapList", "Rect": {"size": 400}, "overrides": {"Content":
            {"children": [{"name": "Panel", "Rect": {"size": 400}, "repeat": {"count": 4}}]}}})");
    SnapList& list = Get<SnapList>("List");
    const auto restsOn = [&](std::string_view panel)
    {
        rig.Run(2);
        return glm::distance(CenterOf(Named(panel)), Middle) < 0.01f;
    };
    list.Setup();

    Drag(rig, Middle, Middle - Vec2(60, 0), 60);
    EXPECT_TRUE(restsOn("Panel 1"));
    // A drag of 120 is less than half a panel, so reaching Panel 2 is more than settling on the
    // nearest one.
    Drag(rig, Middle, Middle - Vec2(120, 0), 5);
    EXPECT_TRUE(restsOn("Panel 2"));

    // Indices count from 0 over the panels that remain, while names keep their first numbers. With
    // Panel 1 gone, the list must shift to keep showing Panel 2, now index 0.
    list.RemovePanel(0);
    EXPECT_TRUE(restsOn("Panel 2"));
    list.GoToPanel(2);
    // No frame runs after GoToPanel(2), so the next panel is counted from the one being headed
    // for. That is the last of three, and the step wraps round to Panel 2.
    list.GoToNextPanel();
    EXPECT_TRUE(restsOn("Panel 2"));
    list.GoToPanel(2);
    EXPECT_TRUE(restsOn("Panel 4"));
    // Removing the panel it rests on, the last one, brings the list back to the new last, Panel 3.
    list.RemovePanel(2);
    EXPECT_TRUE(restsOn("Panel 3"));

    list.RemovePanel(0);
    list.RemovePanel(0);
    // Asking an empty list for its next panel, and running frames on it, must do no harm.
    list.GoToNextPanel();
    rig.Frames();
    EXPECT_EQ(list.PanelCount(), 0);
}
