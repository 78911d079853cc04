/*
 * Turns clicks and drags into pointer events for the rig's `Input`. Everything goes through
 * `Point`, which runs a frame after each event, so a press and its release never share a frame.
 */
#include "tests/support/Pointing.h"

#include "engine/Canvas/CanvasSystem.h"
#include "engine/Canvas/Rect.h"
#include "engine/Device/Input.h"
#include "engine/Scene/Object.h"

#include <gtest/gtest.h>

namespace Testing
{
using namespace Engine;

Vec2 CenterOf(Object& widget)
{
    return widget.Require<Widget>().GetRect().ScreenBounds().Center();
}

bool IsReachable(Rig& rig, Object& widget)
{
    return rig.Get<CanvasSystem>().TargetAt(CenterOf(widget)) == &widget;
}

void Point(Rig& rig, PointerPhase phase, Vec2 position, int pointer)
{
    rig.Get<Input>().AddPointerEvent({.phase = phase, .pointer = pointer, .position = position});
    rig.Frames();
}

void ClickAt(Rig& rig, Vec2 position)
{
    Point(rig, PointerPhase::Down, position);
    Point(rig, PointerPhase::Up, position);
}

void Click(Rig& rig, Object& widget)
{
    const Object* hit = rig.Get<CanvasSystem>().ObjectAt(CenterOf(widget));
    // A failed assertion returns from here, so nothing is clicked.
    ASSERT_TRUE(IsReachable(rig, widget))
        << "a click on " << widget.Path() << " hits " << (hit ? hit->Path() : "nothing");
    ClickAt(rig, CenterOf(widget));
}

void Drag(Rig& rig, Vec2 from, Vec2 to, int frames)
{
    Point(rig, PointerPhase::Down, from);
    // With 10 frames the first move is a tenth of the way and the last lands exactly on `to`; with
    // 0 there are no moves.
    for (int frame = 1; frame <= frames; ++frame)
        Point(rig, PointerPhase::Move, glm::mix(from, to, float(frame) / float(frames)));
    Point(rig, PointerPhase::Up, to);
}

} // namespace Testing
