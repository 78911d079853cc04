#pragma once

// The inside of `CollisionWorld`. Only its own sources include this, so that Bullet stays out of sight.

#include "engine/Physics/Body.h"
#include "engine/Physics/CollisionShape.h"

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

namespace Engine
{

inline btVector3 ToBullet(Vec3 vector)
{
    return {vector.x, vector.y, vector.z};
}

inline btTransform ToBullet(const Pose& pose)
{
    const Quat& rotation = pose.rotation;
    return btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(pose.position));
}

inline Vec3 FromBullet(const btVector3& vector)
{
    return {vector.x(), vector.y(), vector.z()};
}

std::unique_ptr<btConvexShape> MakeBulletShape(const CollisionShape& shape);

struct BulletBody
{
    std::uint32_t generation = 0;
    BodyKind kind = BodyKind::Solid;
    std::uint32_t layers = Layers::All;
    Pose pose; ///< As it was given: a trip through Bullet's matrices would make a resting body seem to stir.
    std::unique_ptr<btConvexShape> shape;
    std::unique_ptr<btRigidBody> body; ///< Empty in a free slot.
};

struct BulletWorld
{
    BulletWorld();

    /// Hands the slot's body to Bullet as one of that kind.
    void Enter(std::uint32_t index, BodyKind kind, const BodyMaterial& material);
    void Leave(std::uint32_t index);

    /// The slots of the bodies of those kinds whose bounds meet the box, in ascending order. Valid until the next call.
    const std::vector<std::uint32_t>& Near(const btVector3& min, const btVector3& max,
                                           std::initializer_list<BodyKind> kinds, std::uint32_t layers = Layers::All);

    // Before the world, which still reads its bodies while it is destroyed.
    std::vector<BulletBody> slots;
    std::vector<std::uint32_t> freeSlots;
    std::vector<std::uint32_t> dynamicSlots;
    std::vector<std::uint32_t> nearSlots;

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

} // namespace Engine
