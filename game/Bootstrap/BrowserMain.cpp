#include "engine/Device/Browser/Browser.h"
#include "game/Bootstrap/GameLifetimeScope.h"

int main()
{
    Engine::StartInBrowser("Tamberlo", Tamberlo::GameLifetimeScope::Launch);
}
