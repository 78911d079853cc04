/*
 * Keeps each body in a numbered slot and passes changes to it on to Bullet. An id pairs the slot's
 * index with a generation, by which `Contains` tells a reused slot from the one the id was given
 * for. `PoseOf` reads the slot's own `pose`, which `Place`, `Move` and, for dynamic bodies, `Step`
 * keep in line with Bullet's transform.
 */
#include "engine/Physics/CollisionWorld.h"

#include "engine/Physics/BulletWorld.h"

namespace Engine
{

CollisionWorld::CollisionWorld() : _bullet(std::make_unique<BulletWorld>()) {}

CollisionWorld::~CollisionWorld() = default;

BodyId CollisionWorld::Add(const CollisionShape& shape, const Pose& pose, BodyKind kind, const BodyMaterial& material)
{
    if (_bullet->freeSlots.empty())
    {
        _bullet->freeSlots.push_back(static_cast<std::uint32_t>(_bullet->slots.size()));
        _bullet->slots.emplace_back();
    }
    const std::uint32_t index = _bullet->freeSlots.back();
    _bullet->freeSlots.pop_back();

    BulletBody& slot = _bullet->slots[index];
    slot.pose = pose;
    slot.layers = Layers::All;
    slot.shape = MakeBulletShape(shape);
    // `Enter` sets the real mass. The pose has to be there before it, because Bullet works out the
    // bounds as a body is added.
    slot.body = std::make_unique<btRigidBody>(0, nullptr, slot.shape.get());
    slot.body->setCenterOfMassTransform(ToBullet(pose));
    slot.body->setUserIndex(static_cast<int>(index));
    _bullet->Enter(index, kind, material);
    return {index, ++slot.generation};
}

void CollisionWorld::Remove(BodyId body)
{
    // Bullet must let go of the body before it is destroyed, and the body goes before the shape it
    // points to.
    _bullet->Leave(body.index);
    _bullet->slots[body.index].body.reset();
    _bullet->slots[body.index].shape.reset();
    _bullet->freeSlots.push_back(body.index);
}

bool CollisionWorld::Contains(BodyId body) const
{
    const auto& slots = _bullet->slots;
    // A slot keeps its generation after a removal until it is reused, so only the empty `body`
    // tells that its last one is gone.
    return body.index < slots.size() && slots[body.index].generation == body.generation && slots[body.index].body;
}

void CollisionWorld::SetShape(BodyId body, const CollisionShape& shape)
{
    BulletBody& slot = _bullet->slots[body.index];
    slot.shape = MakeBulletShape(shape);
    slot.body->setCollisionShape(slot.shape.get());
    // Cached pairs hold collision algorithms picked for the old shape; they are dropped so that
    // Bullet picks anew.
    _bullet->world.getPairCache()->cleanProxyFromPairs(slot.body->getBroadphaseHandle(), &_bullet->dispatcher);
    _bullet->world.updateSingleAabb(slot.body.get());
}

void CollisionWorld::SetKind(BodyId body, BodyKind kind, const BodyMaterial& material)
{
    _bullet->Leave(body.index);
    _bullet->Enter(body.index, kind, material);
    Stop(body);
}

void CollisionWorld::Place(BodyId body, const Pose& pose)
{
    BulletBody& slot = _bullet->slots[body.index];
    slot.pose = pose;
    slot.body->setWorldTransform(ToBullet(pose));
    slot.body->setInterpolationWorldTransform(slot.body->getWorldTransform());
    // Bullet's step refreshes the bounds of active bodies only, so a sleeping one would still be
    // found at its old place.
    _bullet->world.updateSingleAabb(slot.body.get());
}

void CollisionWorld::Move(BodyId body, const Pose& pose, float seconds)
{
    BulletBody& slot = _bullet->slots[body.index];
    // A quaternion and its negative are the same turn, so the sign of `w` below picks the short
    // way round.
    const Quat turn = pose.rotation * glm::conjugate(slot.pose.rotation);
    // For the small turn of one frame, a quaternion's vector part is half the angle about the axis.
    const Vec3 radians = Vec3(turn.x, turn.y, turn.z) * (turn.w < 0 ? -2.0f : 2.0f);
    // Needs the slot's earlier pose, so `Place` comes last, and `seconds` must not be zero. A turn
    // of 0.1 radians has a vector part of about 0.05; doubled, and made in 0.02 seconds, it gives
    // 5 radians a second.
    slot.body->setLinearVelocity(ToBullet((pose.position - slot.pose.position) / seconds));
    slot.body->setAngularVelocity(ToBullet(radians / seconds));
    Place(body, pose);
}

void CollisionWorld::SetLayers(BodyId body, std::uint32_t layers)
{
    _bullet->slots[body.index].layers = layers;
}

void CollisionWorld::Stop(BodyId body)
{
    btRigidBody& rigid = *_bullet->slots[body.index].body;
    rigid.setLinearVelocity({0, 0, 0});
    rigid.setAngularVelocity({0, 0, 0});
}

void CollisionWorld::ApplyImpulse(BodyId body, Vec3 impulse, Vec3 point)
{
    BulletBody& slot = _bullet->slots[body.index];
    slot.body->applyImpulse(ToBullet(impulse), ToBullet(point - slot.pose.position));
}

Pose CollisionWorld::PoseOf(BodyId body) const
{
    return _bullet->slots[body.index].pose;
}

BodyBounds CollisionWorld::BoundsOf(BodyId body) const
{
    btVector3 min, max;
    _bullet->slots[body.index].body->getAabb(min, max);
    return {FromBullet(min), FromBullet(max)};
}

Vec3 CollisionWorld::VelocityAt(BodyId body, Vec3 point) const
{
    const BulletBody& slot = _bullet->slots[body.index];
    // Despite its name, Bullet's method takes the offset from the centre along the world's axes.
    return FromBullet(slot.body->getVelocityInLocalPoint(ToBullet(point - slot.pose.position)));
}

float CollisionWorld::InverseMassOf(BodyId body) const
{
    return _bullet->slots[body.index].body->getInvMass();
}

void CollisionWorld::Step(float seconds)
{
    if (_bullet->dynamicSlots.empty())
    {
        // Nothing to simulate, but this is also where the broadphase balances its tree.
        _bullet->world.computeOverlappingPairs();
        return;
    }

    // With no substeps allowed, Bullet advances once, by exactly `seconds`.
    _bullet->world.stepSimulation(seconds, 0);
    for (const std::uint32_t index : _bullet->dynamicSlots)
    {
        BulletBody& slot = _bullet->slots[index];
        const btQuaternion rotation = slot.body->getOrientation();
        slot.pose = {FromBullet(slot.body->getCenterOfMassPosition()),
                     Quat(rotation.w(), rotation.x(), rotation.y(), rotation.z())};
        // Bullet took the bounds before it moved the body, so queries would otherwise go by where
        // it was.
        _bullet->world.updateSingleAabb(slot.body.get());
    }
}

} // namespace Engine
