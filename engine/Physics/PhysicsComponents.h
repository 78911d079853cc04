/*
 * Declares the one call that adds the physics components to a registry.
 */
#pragma once

namespace Engine
{

class ComponentRegistry;

void RegisterPhysicsComponents(ComponentRegistry& registry);

} // namespace Engine
