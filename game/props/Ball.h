/*
 * Lets its spawner push the rigid body, and counts down from OnStart to its own destruction, five
 * seconds unless the fields say otherwise; DestroyBall can end it sooner.
 */
#pragma once

#include "engine/Physics/RigidBody.h"
#include "engine/Scene/Linker.h"

namespace Tamberlo
{

/// A cannon's shot, which lasts a few seconds.
class Ball final : public Engine::Component
{
public:
    void Describe(Engine::Fields& fields) override
    {
        fields.Required("rigidBody", _rigidBody)("destroyDelay", _destroyDelay);
    }

    void AddForce(Engine::Vec3 force, Engine::ForceMode mode) { _rigidBody->AddForce(force, mode); }
    void DestroyBall() { GetObject().Destroy(); }

private:
    void OnStart() override
    {
        Schedule(_destroyDelay, [this] { DestroyBall(); });
    }

    Engine::Handle<Engine::RigidBody> _rigidBody;
    float _destroyDelay = 5;
};

} // namespace Tamberlo
