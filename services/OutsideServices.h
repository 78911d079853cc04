#pragma once

namespace Engine
{
class ScopeBuilder;
}

namespace Services
{

/// Registers `BuildSettings`, and the implementation behind each outside service's interface. A publisher's own takes
/// the place of one line there.
void RegisterOutsideServices(Engine::ScopeBuilder& builder);

} // namespace Services
