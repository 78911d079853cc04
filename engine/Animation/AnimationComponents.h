/*
 * Declares the function that adds the animation components to a registry.
 */
#pragma once

namespace Engine
{

class ComponentRegistry;

void RegisterAnimationComponents(ComponentRegistry& registry);

} // namespace Engine
