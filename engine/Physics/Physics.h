#pragma once

#include "engine/Core/Signal.h"
#include "engine/Physics/CollisionWorld.h"
#include "engine/Scene/Handle.h"

namespace Engine
{

class Collider;
class Object;
class TriggerListener;
struct Time;

/// Keeps the collision world in step with the scene's colliders, advances it, and reports trigger overlaps.
/// It must outlive every collider.
class Physics
{
public:
    explicit Physics(const Time& time) : _time(time) {}

    /// For sweeps and rays, which meet solid colliders only: never a trigger or a character. After the frame's updates
    /// they find every collider where it will be drawn.
    CollisionWorld& Collision() { return _collision; }

    /// Characters, then bodies, then triggers.
    void FixedStep();
    /// Once a frame, between the updates that move props and those that follow characters: poses what is simulated.
    void Present();
    /// Takes in colliders that were moved a moment ago, for a query that cannot wait for the frame to go on.
    void CatchUp() { FollowObjects(0); }

    /// The moments of `FixedStep` and `Present` at which characters and rigid bodies do their own part.
    Signal<> stepping;
    Signal<> presenting;

private:
    friend class Collider;

    struct Tracked
    {
        Collider* collider = nullptr; ///< None in a free slot.
        const Object* object = nullptr;
        std::uint32_t poseVersion = 0;
        bool settled = false; ///< Has been through a frame: its first move only puts it in its place.
        bool moving = false;
    };

    struct Overlap
    {
        std::pair<BodyId, BodyId> bodies;
        Handle<Collider> visitor;
        Handle<Collider> trigger;

        bool operator<(const Overlap& other) const { return bodies < other.bodies; }
    };

    using Notice = void (TriggerListener::*)(Collider&);

    void Track(Collider& collider);
    void AddVisitor(BodyId body);
    void Untrack(Collider& collider);
    void FollowObjects(float seconds);
    void FindOverlaps();
    void ReportOverlaps();
    bool StillThere(const Overlap& overlap) const;
    static void Tell(const Overlap& overlap, Notice notice);
    static void Tell(Handle<Collider> told, Handle<Collider> other, Notice notice);

    const Time& _time;
    CollisionWorld _collision;
    std::vector<Tracked> _tracked; ///< By the index of the body.
    std::vector<BodyId> _visitors;
    std::vector<Overlap> _overlaps;
    std::vector<Overlap> _earlierOverlaps;
    std::vector<BodyId> _triggers;
};

} // namespace Engine
