/*
 * Adds the animator and the spring bone to a registry, each under the name of its class.
 */
#include "engine/Animation/AnimationComponents.h"

#include "engine/Animation/Animator.h"
#include "engine/Animation/SpringBone.h"
#include "engine/Scene/ComponentRegistry.h"

namespace Engine
{

void RegisterAnimationComponents(ComponentRegistry& registry)
{
    registry.Add<Animator>("Animator");
    registry.Add<SpringBone>("SpringBone");
}

} // namespace Engine
