/*
 * Names the fields of the three currency commands, identifiers and amounts along with who or what
 * caused the change, so that the command processor can list their values when a handler throws.
 */
#include "framework/Currency/Commands/CurrencyCommands.h"

#include "engine/Core/Fields.h"

namespace Korvane
{

void AddCurrencyCommand::Describe(Engine::Fields& fields)
{
    fields("Id", Id)("Amount", Amount)("Source", Source);
}

void RemoveCurrencyCommand::Describe(Engine::Fields& fields)
{
    fields("Id", Id)("Amount", Amount)("Target", Target);
}

void CurrencyExchangeCommand::Describe(Engine::Fields& fields)
{
    fields("SourceId", SourceId)("SourceAmount", SourceAmount)("TargetId", TargetId);
    fields("TargetAmount", TargetAmount)("Invoker", Invoker);
}

} // namespace Korvane
