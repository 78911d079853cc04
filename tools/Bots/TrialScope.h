#pragma once

namespace Engine
{
class Application;
}

namespace Tamberlo
{

/// Readies an application for the bots' harnesses: their components, and a scope with just what checkpoints, elements
/// and bots need. It has no player, no screens and no loader.
void LaunchTrialScope(Engine::Application& application);

} // namespace Tamberlo
