/*
 * Declares the registration call for props; a forward-declared registry is enough.
 */
#pragma once

namespace Engine
{
class ComponentRegistry;
}

namespace Tamberlo
{

void RegisterPropComponents(Engine::ComponentRegistry& registry);

} // namespace Tamberlo
