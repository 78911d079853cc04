#pragma once

namespace Engine
{
class Application;
}

namespace Tamberlo
{
/// Loads the character test scene under a scope with just what the plain player needs: no loader runs, so nothing is
/// saved, fetched or reported.
void LaunchCharacterScene(Engine::Application& application);

} // namespace Tamberlo
