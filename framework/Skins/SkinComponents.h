/*
 * Declares the call that registers the skin components.
 */
#pragma once

namespace Engine
{
class ComponentRegistry;
}

namespace Korvane
{

void RegisterSkinComponents(Engine::ComponentRegistry& registry);

} // namespace Korvane
