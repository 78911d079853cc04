#pragma once

#include "engine/Physics/Body.h"
#include "engine/Physics/CollisionShape.h"

#include <memory>
#include <optional>
#include <vector>

namespace Engine
{

struct BulletWorld;

/// Convex bodies, the simulation of the dynamic ones, and exact queries on them all. Knows nothing of the scene.
/// An id given to any operation but `Contains` must be one that the world contains.
class CollisionWorld
{
public:
    CollisionWorld();
    ~CollisionWorld();

    BodyId Add(const CollisionShape& shape, const Pose& pose, BodyKind kind, const BodyMaterial& material = {});
    void Remove(BodyId body);
    bool Contains(BodyId body) const;

    void SetShape(BodyId body, const CollisionShape& shape);
    /// The body keeps its id, and so whatever stands on it or overlaps it.
    void SetKind(BodyId body, BodyKind kind, const BodyMaterial& material);
    /// Puts the body there, and leaves its velocity as it is.
    void Place(BodyId body, const Pose& pose);
    /// Puts the body there, with the velocity of having made the way in `seconds`.
    void Move(BodyId body, const Pose& pose, float seconds);
    void Stop(BodyId body);
    void SetLayers(BodyId body, std::uint32_t layers);
    /// Changes a dynamic body's velocity as a push at `point` would, which spins it when off its centre.
    void ApplyImpulse(BodyId body, Vec3 impulse, Vec3 point);

    Pose PoseOf(BodyId body) const;
    BodyBounds BoundsOf(BodyId body) const;
    Vec3 VelocityAt(BodyId body, Vec3 point) const;
    /// Zero for all but dynamic bodies: nothing moves the others.
    float InverseMassOf(BodyId body) const;

    /// Advances the dynamic bodies.
    void Step(float seconds);

    /// The first solid or dynamic body in the probe's way along the unit vector `direction`. One that the probe touches
    /// or overlaps at the start is hit at once if the way leads further in, and is otherwise ignored.
    /// Only bodies in one of the `layers` are met.
    std::optional<Hit> Sweep(const Probe& probe, Vec3 direction, float distance,
                             std::uint32_t layers = Layers::All) const;
    std::optional<Hit> Raycast(Vec3 origin, Vec3 direction, float distance, std::uint32_t layers = Layers::All) const;
    /// Fills `contacts` with the solid and dynamic bodies that overlap the probe or are within `reach` of it.
    void FindContacts(const Probe& probe, float reach, std::vector<Hit>& contacts,
                      std::uint32_t layers = Layers::All) const;
    /// Fills `triggers` with those whose very shape the body overlaps, in the order of their ids.
    void FindTriggers(BodyId body, std::vector<BodyId>& triggers) const;

private:
    std::unique_ptr<BulletWorld> _bullet;
};

} // namespace Engine
