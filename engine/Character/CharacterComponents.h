/*
 * Declares the registration call; a forward declaration is enough for the reference.
 */
#pragma once

namespace Engine
{

class ComponentRegistry;

void RegisterCharacterComponents(ComponentRegistry& registry);

} // namespace Engine
