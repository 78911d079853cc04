#pragma once

namespace Engine
{
class Application;
}

namespace Tamberlo
{

/// The composition root: everything that lives for the whole process, in the order in which it is started.
namespace GameLifetimeScope
{

/// Registers the game's components, builds the root scope and so begins the start-up.
void Launch(Engine::Application& application);

} // namespace GameLifetimeScope

} // namespace Tamberlo
