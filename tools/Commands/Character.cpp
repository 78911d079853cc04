/*
 * Opens the character scene in a window, after refusing any argument.
 */
#include "tools/Character/CharacterScene.h"
#include "tools/DevCommands.h"

namespace Tamberlo
{
int RunCharacter(Arguments arguments)
{
    if (!arguments.empty())
        throw UsageError("This command takes no arguments.");
    return RunInWindow(LaunchCharacterScene);
}

} // namespace Tamberlo
