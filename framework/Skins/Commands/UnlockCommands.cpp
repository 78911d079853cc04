/*
 * Names the fields of the two unlock commands for Engine::Fields, which receives each value with
 * its name.
 */
#include "framework/Skins/Commands/UnlockCommands.h"

#include "engine/Core/Fields.h"

namespace Korvane
{

void UnlockSkinCommand::Describe(Engine::Fields& fields)
{
    fields("SkinId", SkinId)("ShowReceivedSkin", ShowReceivedSkin)("Unlocker", Unlocker);
}

void UnlockRandomSkinCommand::Describe(Engine::Fields& fields)
{
    fields("Rarity", Rarity);
}

} // namespace Korvane
