/*
 * Keeps bodies in step with their objects and tells listeners what meets a trigger. A fixed step
 * catches up, emits `stepping`, simulates, and then compares the overlaps it finds with those of
 * the step before. `_tracked` is indexed by body slot, while `_visitors` and both overlap lists
 * stay sorted, which the binary searches rely on.
 */
#include "engine/Physics/Physics.h"

#include "engine/Core/Time.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/TriggerListener.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/World.h"

#include <algorithm>

namespace Engine
{
namespace
{

bool IsPartOf(const Object* part, const Object* whole)
{
    return part && (part == whole || IsPartOf(part->Parent(), whole));
}

} // namespace

void Physics::FixedStep()
{
    CatchUp();
    stepping.Emit();
    _collision.Step(Time::FixedStep);
    FindOverlaps();
    ReportOverlaps();
}

void Physics::Present()
{
    FollowObjects(_time.delta);
    presenting.Emit();
}

void Physics::Track(Collider& collider)
{
    const std::size_t index = collider._body.index;
    // Grows but never shrinks: for slot 7, three entries become eight, and those between have no
    // collider.
    _tracked.resize(std::max(_tracked.size(), index + 1));
    _tracked[index] = {&collider, &collider.GetObject(), collider.GetObject().PoseVersion()};
    if (collider._visitsTriggers)
        AddVisitor(collider._body);
}

void Physics::AddVisitor(BodyId body)
{
    _visitors.insert(std::upper_bound(_visitors.begin(), _visitors.end(), body), body);
}

void Physics::Untrack(Collider& collider)
{
    _tracked[collider._body.index] = {};
    std::erase(_visitors, collider._body);
}

void Physics::FollowObjects(float seconds)
{
    for (Tracked& tracked : _tracked)
    {
        if (!tracked.collider)
            continue;
        const bool moved = tracked.object->PoseVersion() != tracked.poseVersion;
        if (moved)
        {
            tracked.poseVersion = tracked.object->PoseVersion();
            // Until a pass with time has gone by, a change is a placement, so an object that is
            // put in position after its collider appears gets no velocity from the jump.
            tracked.collider->FollowObject(tracked.settled ? seconds : 0);
        }
        // A pass without time leaves `moving` and `settled` for the next timed one.
        if (seconds == 0)
            continue;
        // `Move` left a velocity that would go on pushing others after the object has come to
        // rest. A dynamic body's velocity belongs to the simulation.
        if (tracked.moving && !moved && tracked.collider->_kind != BodyKind::Dynamic)
            _collision.Stop(tracked.collider->_body);
        tracked.moving = moved;
        tracked.settled = true;
    }
}

/// Visitors and the triggers of each are both in the order of their ids, so the overlaps come out sorted.
void Physics::FindOverlaps()
{
    std::swap(_overlaps, _earlierOverlaps);
    _overlaps.clear();
    for (const BodyId body : _visitors)
    {
        const Tracked& visitor = _tracked[body.index];
        _collision.FindTriggers(body, _triggers);
        for (const BodyId trigger : _triggers)
            if (!IsPartOf(_tracked[trigger.index].object, visitor.object))
                _overlaps.push_back({{body, trigger}, visitor.collider, _tracked[trigger.index].collider});
    }
}

void Physics::ReportOverlaps()
{
    // If a visitor was in triggers A and B and is now in B and C, it gets an exit for A, an enter
    // for C, and a stay for both B and C. Exits skip `StillThere`, as a removed body is itself a
    // reason for one.
    for (const Overlap& overlap : _earlierOverlaps)
        if (!std::binary_search(_overlaps.begin(), _overlaps.end(), overlap))
            Tell(overlap, &TriggerListener::OnTriggerExit);
    for (const Overlap& overlap : _overlaps)
        if (StillThere(overlap) && !std::binary_search(_earlierOverlaps.begin(), _earlierOverlaps.end(), overlap))
            Tell(overlap, &TriggerListener::OnTriggerEnter);
    for (const Overlap& overlap : _overlaps)
        if (StillThere(overlap))
            Tell(overlap, &TriggerListener::OnTriggerStay);
}

/// An earlier listener of the same step may have switched either side off.
bool Physics::StillThere(const Overlap& overlap) const
{
    return _collision.Contains(overlap.bodies.first) && _collision.Contains(overlap.bodies.second);
}

void Physics::Tell(const Overlap& overlap, Notice notice)
{
    Tell(overlap.trigger, overlap.visitor, notice);
    Tell(overlap.visitor, overlap.trigger, notice);
}

// Both handles are tested before each component, so the loop ends once a listener's call has left
// either empty.
void Physics::Tell(Handle<Collider> told, Handle<Collider> other, Notice notice)
{
    // By index, as a listener may add components.
    for (std::size_t i = 0; told && other && i < told->GetObject().Components().size(); ++i)
    {
        Component& component = *told->GetObject().Components()[i];
        if (auto* listener = dynamic_cast<TriggerListener*>(&component); listener && component.IsActive())
            component.GetWorld().Guarded(component, [&] { (listener->*notice)(*other); });
    }
}

} // namespace Engine
