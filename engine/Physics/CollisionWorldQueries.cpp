#include "engine/Physics/BulletWorld.h"
#include "engine/Physics/CollisionWorld.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>

// Every query stands on one measurement, the signed distance between two convex shapes. Unlike Bullet's ready-made
// sweeps it also has an answer for shapes that touch or overlap, which a character does nearly all the time.
namespace Engine
{
namespace
{

/// A gap this small is a touch.
constexpr float Touching = 0.0005f;
/// A way that closes a gap by less than this for each metre runs along the surface.
constexpr float Grazing = 0.002f;
constexpr int MostAdvances = 16;

constexpr std::initializer_list<BodyKind> Obstacles = {BodyKind::Solid, BodyKind::Dynamic};

/// The nearest points of a shape and a body; the hit's distance is the gap.
std::optional<Hit> Measure(const btConvexShape& shape, const btTransform& pose, const BulletWorld& world,
                           std::uint32_t index)
{
    const BulletBody& slot = world.slots[index];

    // Measured about the shape, so that it is as exact a kilometre down the course as at its start.
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = btTransform(pose.getBasis());
    input.m_transformB = slot.body->getWorldTransform();
    input.m_transformB.getOrigin() -= pose.getOrigin();

    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver penetration;
    btPointCollector nearest;
    btGjkPairDetector(&shape, slot.shape.get(), &simplex, &penetration).getClosestPoints(input, nearest, nullptr);
    if (!nearest.m_hasResult)
        return std::nullopt;
    return Hit{{index, slot.generation},
               FromBullet(nearest.m_pointInWorld + pose.getOrigin()),
               FromBullet(nearest.m_normalOnBInWorld),
               nearest.m_distance};
}

/// A probe in Bullet's terms.
struct ProbeShape
{
    explicit ProbeShape(const Probe& probe)
        : capsule(probe.radius, probe.length),
          center(ToBullet(probe.base + Axis::Up * (probe.length / 2))),
          extent(probe.radius, probe.radius + probe.length / 2, probe.radius)
    {
    }

    btTransform MovedBy(Vec3 offset) const
    {
        return btTransform(btMatrix3x3::getIdentity(), center + ToBullet(offset));
    }

    btCapsuleShape capsule;
    btVector3 center;
    btVector3 extent;
};

/// The gap between two convex shapes closes ever more slowly along a straight way. So advancing as far as it would
/// take at the present rate never passes the surface, and once the gap stops closing it never will.
std::optional<Hit> Advance(const ProbeShape& probe, Vec3 direction, float distance, const BulletWorld& world,
                           std::uint32_t index)
{
    float travelled = 0;
    for (int advance = 1;; ++advance)
    {
        std::optional<Hit> hit = Measure(probe.capsule, probe.MovedBy(direction * travelled), world, index);
        const float closing = hit ? -glm::dot(hit->normal, direction) : 0;
        if (closing < Grazing)
            return std::nullopt;

        const float gap = hit->distance;
        if (gap < Touching || advance == MostAdvances)
        {
            hit->distance = travelled;
            return hit;
        }
        travelled += (gap - Touching / 2) / closing;
        if (travelled > distance)
            return std::nullopt;
    }
}

} // namespace

std::optional<Hit> CollisionWorld::Sweep(const Probe& probe, Vec3 direction, float distance, std::uint32_t layers) const
{
    const ProbeShape shape(probe);
    const btVector3 halfWay = ToBullet(direction * (distance / 2));
    const btVector3 middle = shape.center + halfWay;
    const btVector3 extent = shape.extent + halfWay.absolute();

    std::optional<Hit> first;
    for (const std::uint32_t index : _bullet->Near(middle - extent, middle + extent, Obstacles, layers))
    {
        const std::optional<Hit> hit = Advance(shape, direction, first ? first->distance : distance, *_bullet, index);
        if (hit && (!first || hit->distance < first->distance))
            first = hit;
    }
    return first;
}

std::optional<Hit> CollisionWorld::Raycast(Vec3 origin, Vec3 direction, float distance, std::uint32_t layers) const
{
    return Sweep({.base = origin}, direction, distance, layers);
}

void CollisionWorld::FindContacts(const Probe& probe, float reach, std::vector<Hit>& contacts,
                                  std::uint32_t layers) const
{
    const ProbeShape shape(probe);
    const btVector3 extent = shape.extent + btVector3(reach, reach, reach);

    contacts.clear();
    for (const std::uint32_t index : _bullet->Near(shape.center - extent, shape.center + extent, Obstacles, layers))
    {
        const std::optional<Hit> hit = Measure(shape.capsule, shape.MovedBy(Vec3(0)), *_bullet, index);
        if (hit && hit->distance <= reach)
            contacts.push_back(*hit);
    }
}

void CollisionWorld::FindTriggers(BodyId body, std::vector<BodyId>& triggers) const
{
    const BulletBody& visitor = _bullet->slots[body.index];
    btVector3 min, max;
    visitor.body->getAabb(min, max);

    triggers.clear();
    for (const std::uint32_t index : _bullet->Near(min, max, {BodyKind::Trigger}))
    {
        const std::optional<Hit> hit = Measure(*visitor.shape, visitor.body->getWorldTransform(), *_bullet, index);
        if (hit && hit->distance <= 0)
            triggers.push_back(hit->body);
    }
}

} // namespace Engine
