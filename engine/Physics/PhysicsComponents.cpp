/*
 * Adds the collider, trigger and rigid body components to the registry it is given, each under the
 * name of its class.
 */
#include "engine/Physics/PhysicsComponents.h"

#include "engine/Core/Time.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/RigidBody.h"
#include "engine/Scene/ComponentRegistry.h"

namespace Engine
{

void RegisterPhysicsComponents(ComponentRegistry& registry)
{
    registry.Add<Collider>("Collider");
    registry.Add<Trigger>("Trigger");
    registry.Add<RigidBody>("RigidBody");
}

} // namespace Engine
