/*
 * Runs the game on the desktop and returns the engine's result as the exit code.
 */
#include "engine/Device/Desktop/Desktop.h"
#include "game/Bootstrap/GameLifetimeScope.h"

int main()
{
    return Engine::RunOnDesktop({"Korvane", "Tamberlo", "UI/Icon"}, [](Engine::Application& application)
                                { Tamberlo::GameLifetimeScope::Launch(application); });
}
