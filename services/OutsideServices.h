#pragma once

namespace Engine
{
class ComponentRegistry;
class ScopeBuilder;
} // namespace Engine

namespace Services
{

/// Registers `BuildSettings`, and the implementation behind each outside service's interface. A publisher's own takes
/// the place of one line there.
void RegisterOutsideServices(Engine::ScopeBuilder& builder);
void RegisterServiceComponents(Engine::ComponentRegistry& registry);

} // namespace Services
