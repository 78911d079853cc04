/*
 * Names the fields of the wearing commands for Engine::Fields. The applicator handles are left
 * out, so a described ApplySkinCommand or RemoveSkinCommand does not tell which model it is for.
 */
#include "framework/Skins/Commands/WearingCommands.h"

#include "engine/Core/Fields.h"

namespace Korvane
{

void ApplySkinCommand::Describe(Engine::Fields& fields)
{
    fields("Skin", Skin)("UpdateAppliedMap", UpdateAppliedMap);
}

void ApplySkinToPlayerCommand::Describe(Engine::Fields& fields)
{
    fields("Skin", Skin)("UpdateAppliedMap", UpdateAppliedMap);
}

void ApplyRentedSkinToPlayerCommand::Describe(Engine::Fields& fields)
{
    fields("Skin", Skin)("Renter", Renter);
}

void RemoveSkinCommand::Describe(Engine::Fields& fields)
{
    fields("SkinType", SkinType);
}

} // namespace Korvane
