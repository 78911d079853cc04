/*
 * Scrolls a content rectangle inside its own, by drag, fling, wheel or glide. The position is in
 * canvas units from the start, and MoveTo is where it changes and moves the content. Each late
 * update follows one source: a finger that drags, else a goal to glide to, else the speed left
 * over, which Coast wears down. Beginning a drag or jumping clears both goal and speed, so that an
 * old motion does not go on afterwards. It runs on real time.
 */
#include "engine/Canvas/Controls/ScrollList.h"

#include "engine/Canvas/Rect.h"
#include "engine/Core/Math.h"
#include "engine/Core/Time.h"
#include "engine/Scene/Linker.h"
#include "engine/Scene/World.h"

#include <algorithm>

namespace Engine
{
namespace
{

/// Rates a second: of a fling's decay, inside the ends and beyond them; of a glide; and of following a finger's speed.
constexpr float Friction = 2.8f;
constexpr float OverrunFriction = 32;
constexpr float GlideRate = 13;
constexpr float SpeedSmoothing = 24;
/// Canvas units: the most that a drag pulls it past an end, and the distance at which a motion is over.
constexpr float MaxStretch = 220;
constexpr float Arrived = 0.25f;

} // namespace

void ScrollList::Describe(Fields& fields)
{
    fields.Required("content", _content)("horizontal", _horizontal)("wheelStep", _wheelStep)("thumb", _thumb);
}

float ScrollList::Range() const
{
    return std::max(_content->Size()[Axis()] - GetRect().Size()[Axis()], 0.f);
}

// At 0 or less the range is not asked for, so a jump to the start does not depend on any size.
void ScrollList::JumpTo(float position)
{
    _velocity = 0;
    _goal.reset();
    MoveTo(position > 0 ? std::min(position, Range()) : 0);
}

float ScrollList::PositionOf(Rect& child) const
{
    return std::clamp(Along(_content->Center() + child.Center()), 0.f, Range());
}

// Moves no further than it must. In a window of 600, a child of 200 with a margin of 20 may lie
// 180 from the centre, so from 0 a child centred at 500 gives 320. A child too large for the
// window is centred. It starts from the goal, if any, so that calls during a glide build on where
// that ends.
float ScrollList::PositionShowing(Rect& child, float margin) const
{
    const float centred = Along(_content->Center() + child.Center());
    const float slack = std::max((GetRect().Size()[Axis()] - child.Size()[Axis()]) / 2 - margin, 0.f);
    const float heading = _goal.value_or(_position);
    return std::clamp(std::clamp(heading, centred - slack, centred + slack), 0.f, Range());
}

// A speed that decays at this rate covers speed / rate in all: 1400 units a second end 500 further
// on. The ends are not considered.
float ScrollList::RestingPosition() const
{
    return _position + _velocity / Friction;
}

void ScrollList::OnBeginDrag(const Pointer& pointer)
{
    _dragger = pointer.id;
    _goal.reset();
    _velocity = 0;
    _draggedTo = _lastPosition = _position;
}

void ScrollList::OnDrag(const Pointer& pointer)
{
    if (_dragger != pointer.id)
        return;
    Rect& rect = GetRect();
    // Both points are converted, so the difference is in the list's own units and axes, however it
    // is scaled or turned.
    _draggedTo -= Along(rect.ScreenToLocal(pointer.position) - rect.ScreenToLocal(pointer.position - pointer.delta));
    const float inside = std::clamp(_draggedTo, 0.f, Range());
    const float beyond = _draggedTo - inside;
    // Past an end the content follows at half the finger's pace at first, then ever less: 440
    // units beyond show as 110, and 220 is never reached.
    MoveTo(inside + beyond * MaxStretch / (std::abs(beyond) + 2 * MaxStretch));
}

void ScrollList::OnEndDrag(const Pointer& pointer)
{
    if (_dragger == pointer.id)
        _dragger.reset();
}

// Counting from the goal lets quick notches add up. A list with nothing to scroll returns false,
// so the next target above gets them.
bool ScrollList::OnWheel(Vec2 notches)
{
    const float range = Range();
    GlideTo(std::clamp(_goal.value_or(_position) + WheelSteps(notches) * _wheelStep, 0.f, range));
    return range > 0;
}

void ScrollList::OnDeactivate()
{
    _dragger.reset();
    _velocity = 0;
}

void ScrollList::OnLateUpdate(float)
{
    const float seconds = GetWorld().GetTime().realDelta;
    const float range = Range();
    if (IsDragged())
    {
        // Blended over frames, so that one uneven frame does not decide the speed of the fling. A
        // frame of no length would divide by zero.
        if (seconds > 0)
            _velocity = glm::mix(_velocity, (_position - _lastPosition) / seconds, Smoothing(SpeedSmoothing, seconds));
        _lastPosition = _position;
    }
    else if (_goal)
    {
        // Limited anew each frame, as the range may have changed since the goal was set.
        const float goal = std::clamp(*_goal, 0.f, range);
        _velocity = 0;
        MoveTo(glm::mix(_position, goal, Smoothing(GlideRate, seconds)));
        if (std::abs(goal - _position) < Arrived)
            JumpTo(goal);
    }
    else
        Coast(seconds, range);

    if (_thumb)
        ShowThumb(range);
}

void ScrollList::Coast(float seconds, float range)
{
    const float inside = std::clamp(_position, 0.f, range);
    if (std::abs(_velocity / Friction) < Arrived && std::abs(_position - inside) < Arrived)
    {
        _velocity = 0;
        return MoveTo(inside);
    }
    const float friction = _position == inside ? Friction : OverrunFriction;
    // The way covered is the speed lost over the friction, the rule of RestingPosition, so inside
    // the ends a fling travels equally far at any frame rate. Beyond an end the mix also pulls it
    // back.
    const float slowing = _velocity * Smoothing(friction, seconds);
    _velocity -= slowing;
    MoveTo(glm::mix(_position, inside, Smoothing(GlideRate, seconds)) + slowing / friction);
}

void ScrollList::MoveTo(float position)
{
    if (std::exchange(_position, position) != position)
        _content->GetObject().SetLocalPosition(_horizontal ? Vec3(-position, 0, 0) : Vec3(0, position, 0));
}

void ScrollList::ShowThumb(float range)
{
    _thumb->GetObject().Parent()->SetActive(range > 0);
    if (range <= 0)
        return;
    // A range above 0 means that the length is too. With a length of 1000, a range of 600 and a
    // position of 150, the thumb spans 0.15 to 0.55, or 0.45 to 0.85 upwards when vertical. Past
    // an end the limits make it shorter.
    const float length = _content->Size()[Axis()];
    const float start = std::max(_position / length, 0.f);
    const float end = std::min(1 - (range - _position) / length, 1.f);
    const Anchor anchor{_horizontal ? Area{{start, 0}, {end, 1}} : Area{{0, 1 - end}, {1, 1 - start}}};
    if (anchor != _thumb->GetPlacement().anchor)
        _thumb->SetAnchor(anchor);
}

} // namespace Engine
