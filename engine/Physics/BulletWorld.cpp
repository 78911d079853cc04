#include "engine/Physics/BulletWorld.h"

#include <algorithm>

namespace Engine
{
namespace
{

/// No side of a shape is shorter, so that an object scaled to nothing still has one.
constexpr float SmallestSize = 0.002f;

/// The radius that Bullet rounds edges by. Boxes and cylinders keep their size; a hull grows by it.
constexpr float EdgeRadius = 0.02f;
constexpr float HullEdgeRadius = 0.004f;

template <class Shape>
std::unique_ptr<btConvexShape> MakeEdged(Vec3 size)
{
    const Vec3 half = size / 2.0f;
    auto shape = std::make_unique<Shape>(ToBullet(half));
    shape->setMargin(std::min({EdgeRadius, half.x / 2, half.y / 2, half.z / 2}));
    return shape;
}

std::unique_ptr<btConvexShape> MakeHull(const CollisionShape& shape)
{
    auto hull = std::make_unique<btConvexHullShape>();
    hull->setMargin(HullEdgeRadius);
    for (const Vec3& point : shape.points)
        hull->addPoint(ToBullet(point * shape.size), false);
    hull->recalcLocalAabb();
    return hull;
}

/// Bullet's default pools take megabytes, and a few balls are all that ever touch here. They overflow to the heap.
btDefaultCollisionConstructionInfo SmallPools()
{
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = 256;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return pools;
}

} // namespace

std::unique_ptr<btConvexShape> MakeBulletShape(const CollisionShape& shape)
{
    const Vec3 size = glm::max(glm::abs(shape.size), SmallestSize);
    const float width = std::max(size.x, size.z);
    switch (shape.kind)
    {
    case CollisionShapeKind::Sphere:
        return std::make_unique<btSphereShape>(std::max(width, size.y) / 2);
    case CollisionShapeKind::Capsule:
        return std::make_unique<btCapsuleShape>(width / 2, std::max(size.y - width, 0.0f));
    case CollisionShapeKind::Cylinder:
        return MakeEdged<btCylinderShape>({width, size.y, width});
    case CollisionShapeKind::Hull:
        return MakeHull(shape);
    case CollisionShapeKind::Box:
        break;
    }
    return MakeEdged<btBoxShape>(size);
}

BulletWorld::BulletWorld() : configuration(SmallPools())
{
    world.setForceUpdateAllAabbs(false);
    // The broadphase's tree is balanced by memory address, which must not decide the order of contacts.
    world.getDispatchInfo().m_deterministicOverlappingPairs = true;
}

void BulletWorld::Enter(std::uint32_t index, BodyKind kind, const BodyMaterial& material)
{
    BulletBody& slot = slots[index];
    btRigidBody& body = *slot.body;
    const bool dynamic = kind == BodyKind::Dynamic;
    slot.kind = kind;

    btVector3 inertia(0, 0, 0);
    if (dynamic)
        slot.shape->calculateLocalInertia(material.mass, inertia);
    body.setMassProps(dynamic ? material.mass : 0, inertia);
    body.updateInertiaTensor();

    // Bullet multiplies the materials of two bodies, so a 1 leaves the say to the dynamic one.
    body.setFriction(dynamic ? material.friction : 1);
    body.setRestitution(dynamic ? material.bounciness : 1);
    body.setDamping(0, material.angularDrag);

    // To the solver the others are kinematic, so that it heeds their velocity; asleep, they cost it nothing.
    body.setCollisionFlags(dynamic ? 0 : btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    body.forceActivationState(dynamic ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);

    constexpr int Dynamics = btBroadphaseProxy::DefaultFilter;
    constexpr int Solids = btBroadphaseProxy::StaticFilter;
    if (dynamic)
    {
        world.addRigidBody(&body, Dynamics, Dynamics | Solids);
        body.setGravity({0, -material.gravity, 0});
        dynamicSlots.push_back(index);
    }
    else
    {
        world.addRigidBody(&body, Solids, kind == BodyKind::Solid ? Dynamics : 0);
    }
}

void BulletWorld::Leave(std::uint32_t index)
{
    world.removeRigidBody(slots[index].body.get());
    std::erase(dynamicSlots, index);
}

const std::vector<std::uint32_t>& BulletWorld::Near(const btVector3& min, const btVector3& max,
                                                    std::initializer_list<BodyKind> kinds, std::uint32_t layers)
{
    struct Collector : btBroadphaseAabbCallback
    {
        explicit Collector(std::vector<std::uint32_t>& found) : found(found) {}

        bool process(const btBroadphaseProxy* proxy) override
        {
            found.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject)->getUserIndex());
            return true;
        }

        std::vector<std::uint32_t>& found;
    };

    nearSlots.clear();
    Collector collector(nearSlots);
    broadphase.aabbTest(min, max, collector);
    std::erase_if(nearSlots,
                  [&](std::uint32_t index)
                  {
                      return std::find(kinds.begin(), kinds.end(), slots[index].kind) == kinds.end() ||
                             (slots[index].layers & layers) == 0;
                  });
    std::sort(nearSlots.begin(), nearSlots.end());
    return nearSlots;
}

} // namespace Engine
