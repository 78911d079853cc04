/*
 * Lets callers register the render components without including their headers.
 */
#pragma once

namespace Engine
{

class ComponentRegistry;

void RegisterRenderComponents(ComponentRegistry& registry);

} // namespace Engine
