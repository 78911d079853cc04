/*
 * Starts the game in the browser by giving the engine a callback that launches the root scope.
 */
#include "engine/Device/Browser/Browser.h"
#include "game/Bootstrap/GameLifetimeScope.h"

int main()
{
    Engine::StartInBrowser("Tamberlo",
                           [](Engine::Application& application) { Tamberlo::GameLifetimeScope::Launch(application); });
}
