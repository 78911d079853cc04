/*
 * Reads the rarity whose skin chances are to be shown.
 */
#include "framework/Chances/Commands/ChanceCommands.h"

#include "engine/Core/Fields.h"

namespace Korvane
{

void ShowParkourSkinChancesCommand::Describe(Engine::Fields& fields)
{
    fields("Rarity", Rarity);
}

} // namespace Korvane
