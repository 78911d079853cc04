/*
 * Follows each pointer from press to release and tells the targets under it. Begin records a press
 * on the nearest object with an active target, Move looks for a target to drag until one accepts,
 * and End sends the release and perhaps a click. Presses hold handles, because a callback may
 * destroy what was pressed or dragged. Callbacks go through Call, which passes over targets that
 * are gone or inactive.
 */
#include "engine/Canvas/Controls/PointerRouter.h"

#include "engine/Canvas/Canvas.h"
#include "engine/Canvas/CanvasSettings.h"
#include "engine/Canvas/CanvasSystem.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/World.h"

#include <algorithm>

namespace Engine
{
namespace
{

/// The first active target on the object or above it, within its canvas, that `accepts`.
template <class Predicate>
PointerTarget* FindTarget(Object* object, Predicate accepts)
{
    // The object's own components are tried before the search stops at a canvas that stands alone,
    // so a target on that canvas's object can still answer.
    for (; object; object = object->Parent())
    {
        for (const auto& component : object->Components())
            if (auto* target = dynamic_cast<PointerTarget*>(component.get());
                target && target->IsActive() && accepts(*target))
                return target;
        if (const Canvas* canvas = object->Get<Canvas>(); canvas && canvas->StandsAlone())
            break;
    }
    return nullptr;
}

} // namespace

void PointerRouter::Route(const PointerEvent& event)
{
    const auto press = std::find_if(_presses.begin(), _presses.end(),
                                    [&](const Press& each) { return each.pointer.id == event.pointer; });
    // A release moves the press first, so a drag gets its last stretch before it ends. Any phase
    // but a move ends the press, and only a release may click. A second Down for the same pointer
    // thus closes the old press before a new one begins.
    if (press != _presses.end())
    {
        if (event.phase == PointerPhase::Move || event.phase == PointerPhase::Up)
        {
            press->pointer.delta = event.position - std::exchange(press->pointer.position, event.position);
            Move(*press);
        }
        if (event.phase != PointerPhase::Move)
        {
            End(*press, event.phase == PointerPhase::Up);
            _presses.erase(press);
        }
    }
    if (event.phase == PointerPhase::Down)
        Begin(event);
}

void PointerRouter::RouteWheel(Vec2 position, Vec2 notches)
{
    FindTarget(_canvases.ObjectAt(position),
               [&](PointerTarget& target)
               {
                   // The handler is called while the search asks who accepts, so each target from
                   // the nearest up gets its turn until one uses the notches. Starting from true
                   // ends the search if the guarded call gives no answer.
                   bool used = true;
                   target.GetWorld().Guarded(target, [&] { used = target.OnWheel(notches); });
                   return used;
               });
}

Object* PointerRouter::TargetAt(Vec2 position) const
{
    const PointerTarget* target = FindTarget(_canvases.ObjectAt(position), [](PointerTarget&) { return true; });
    return target ? &target->GetObject() : nullptr;
}

void PointerRouter::Begin(const PointerEvent& event)
{
    Object* pressed = TargetAt(event.position);
    // Nothing is recorded, so later events of this pointer are ignored until its next press.
    if (!pressed)
        return;
    // The threshold goes from canvas units to pixels here: 18 units at a scale of 2 are 36 pixels.
    _presses.push_back({.pointer = {.id = event.pointer, .position = event.position, .pressPosition = event.position},
                        .dragThreshold = _canvases.Settings().dragThreshold * Canvas::RootOf(*pressed)->Scale(),
                        .pressed = pressed});
    CallAll(pressed, &PointerTarget::OnPointerDown, _presses.back().pointer);
}

void PointerRouter::Move(Press& press)
{
    if (press.pointer.delta == Vec2(0))
        return;
    if (!press.dragged && (press.dragged = FindDragTarget(press)))
    {
        // A drag taken over by another object releases the pressed one now. Emptying the handle
        // keeps End from releasing it a second time.
        if (&press.dragged->GetObject() != press.pressed.Get())
            CallAll(std::exchange(press.pressed, nullptr), &PointerTarget::OnPointerUp, press.pointer);
        // The same event also reaches OnDrag below, with only its own delta; the travel before the
        // threshold is not made up for.
        Call(press.dragged, &PointerTarget::OnBeginDrag, press.pointer);
    }
    Call(press.dragged, &PointerTarget::OnDrag, press.pointer);
}

void PointerRouter::End(const Press& press, bool mayClick)
{
    // A finger that held still clicks what it pressed, also when that grew or moved from under it as it came in.
    const bool heldStill = glm::length(press.pointer.position - press.pointer.pressPosition) < press.dragThreshold;
    // Decided before any callback runs, since a handler of the release may move or remove what
    // lies under the pointer.
    const bool clicks =
        mayClick && !press.dragged && (heldStill || TargetAt(press.pointer.position) == press.pressed.Get());
    CallAll(press.pressed, &PointerTarget::OnPointerUp, press.pointer);
    Call(press.dragged, &PointerTarget::OnEndDrag, press.pointer);
    if (clicks)
        CallAll(press.pressed, &PointerTarget::OnPointerClick, press.pointer);
}

// The nearest target that accepts wins, so a sideways swipe that starts in a vertical list passes
// on to a horizontal one around it. The distance counts the whole travel and the longer axis gives
// the direction: with a threshold of 36, a travel of (30, 25) is 39 long and horizontal. A tie is
// vertical.
PointerTarget* PointerRouter::FindDragTarget(const Press& press)
{
    using Drags = PointerTarget::Drags;
    const Vec2 travel = glm::abs(press.pointer.position - press.pointer.pressPosition);
    const bool isFar = glm::length(travel) >= press.dragThreshold;
    const Drags direction = travel.x > travel.y ? Drags::Horizontally : Drags::Vertically;
    return FindTarget(press.pressed.Get(),
                      [&](const PointerTarget& target)
                      {
                          if (target.GetDrags() == Drags::AtOnce)
                              return &target.GetObject() == press.pressed.Get();
                          return isFar && target.GetDrags() == direction;
                      });
}

void PointerRouter::Call(Handle<PointerTarget> target, Callback callback, const Pointer& pointer)
{
    if (PointerTarget* alive = target.Get(); alive && alive->IsActive())
        alive->GetWorld().Guarded(*alive, [&] { (alive->*callback)(pointer); });
}

void PointerRouter::CallAll(Handle<Object> object, Callback callback, const Pointer& pointer)
{
    // The handle and the size are read again on each pass, as a callback may destroy the object or
    // change its components. Components that are not targets cast to null, which Call skips.
    for (std::size_t i = 0; object && i < object->Components().size(); ++i)
        Call(dynamic_cast<PointerTarget*>(object->Components()[i].get()), callback, pointer);
}

} // namespace Engine
