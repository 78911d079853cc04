#include "framework/Commands/CommandProcessor.h"

namespace Korvane
{
using namespace Engine;

void CommandProcessor::SetDispatcher(TypeId type, Dispatcher dispatcher)
{
    _funcMap[type] = std::move(dispatcher);
}

bool CommandProcessor::Dispatch(const ICommand& command)
{
    try
    {
        const auto found = _funcMap.find(command.Type());
        return found != _funcMap.end() && found->second && found->second(command.Record());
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
    return found != _funcMap.end() && found->second;
}

void CommandProcessor::ReportFailure(const ICommand& command, const std::exception& error) const
{
    std::string lines;
    const Json values = command.FieldValues();
    for (const auto& [name, value] : values.AsObject())
        lines += fmt::format("{0} = {1}\n", name, value.IsString() ? value.AsString() : value.Dump());
    _logger.LogError("Exception while processing command: {0}\n\n{1}\n\nStacktrace: \n\nException message: {2}",
                     FullNameOf(command.Type()), lines, error.what());
}

} // namespace Korvane
