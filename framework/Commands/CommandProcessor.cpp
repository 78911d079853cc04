/*
 * Finds the dispatcher stored for a command's type and calls it with the untyped record. A missing
 * handler, a refusal and a standard exception all reach the sender as false, and only the
 * exception is logged. Registration replaces what was there, while removal first checks who is
 * registered.
 */
#include "framework/Commands/CommandProcessor.h"

namespace Korvane
{
using namespace Engine;

void CommandProcessor::SetDispatcher(TypeId type, const void* handler, Dispatcher dispatcher)
{
    _funcMap.insert_or_assign(type, Registration{handler, std::move(dispatcher)});
}

void CommandProcessor::RemoveDispatcher(TypeId type, const void* handler)
{
    // If A registers, then B takes its place, a late removal by A finds B's pointer and leaves B
    // working.
    if (const auto found = _funcMap.find(type); found != _funcMap.end() && found->second.handler == handler)
        _funcMap.erase(found);
}

bool CommandProcessor::Dispatch(const ICommand& command)
{
    try
    {
        const auto found = _funcMap.find(command.Type());
        // A copy: the handler may register another in its place meanwhile.
        const Dispatcher dispatch = found == _funcMap.end() ? nullptr : found->second.dispatch;
        // For a type with no handler the dispatcher is empty, and the test gives false without
        // calling it.
        return dispatch && dispatch(command.Record());
    }
    catch (const std::exception& error)
    {
        ReportFailure(command, error);
        return false;
    }
}

bool CommandProcessor::HasDispatcher(TypeId type) const
{
    const auto found = _funcMap.find(type);
    return found != _funcMap.end();
}

void CommandProcessor::ReportFailure(const ICommand& command, const std::exception& error) const
{
    std::string lines;
    const Json values = command.FieldValues();
    // Strings are written bare and other values as JSON text. A command without described fields
    // yields an empty object, so no lines are added.
    for (const auto& [name, value] : values.AsObject())
        lines += fmt::format("{0} = {1}\n", name, value.IsString() ? value.AsString() : value.Dump());
    _logger.LogError("Exception while processing command: {0}\n\n{1}\n\nStacktrace: \n\nException message: {2}",
                     FullNameOf(command.Type()), lines, error.what());
}

} // namespace Korvane
