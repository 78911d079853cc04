/*
 * Writes messages to the engine's log with the frame and the sender in front. Plain messages pass
 * a filter by sender, while warnings and errors are written whatever the filter says.
 */
#include "framework/Logging/ConsoleLoggingService.h"

#include "framework/Infrastructure/DefaultConfiguration.h"
#include "framework/Modules/Utils/TextUtils.h"

#include <algorithm>

namespace Korvane
{

// The configuration is read once, here, so the filter stays the same for the life of the service.
ConsoleLoggingService::ConsoleLoggingService(const DefaultLoggingConfiguration& configuration, const Engine::Log& log,
                                             const Engine::Time& time)
    : _loggingConfiguration(configuration.Read()), _log(log), _time(time)
{
}

void ConsoleLoggingService::Log(std::string_view message, std::string_view sender)
{
    // Asked before the line is built, so a silenced sender costs no formatting.
    if (IsEnabled(sender))
        _log.Info(Line(message, sender));
}

void ConsoleLoggingService::LogWarning(std::string_view message, std::string_view sender)
{
    // Upper case is for display only, as no filter compares the sender here.
    _log.Warning(Line(message, TextUtils::ToUpper(sender)));
}

void ConsoleLoggingService::LogError(std::string_view message, std::string_view sender)
{
    _log.Error(Line(message, TextUtils::ToUpper(sender)));
}

bool ConsoleLoggingService::IsEnabled(std::string_view sender) const
{
    const bool allEnabled = _loggingConfiguration.allEnabledByDefault;
    const auto& exceptions = allEnabled ? _loggingConfiguration.disabledLogs : _loggingConfiguration.enabledLogs;
    // Being listed flips the default. With all enabled, a sender in disabledLogs gives true ==
    // false, so it is silent; with all disabled, one in enabledLogs gives false == false, so it is
    // written. The match is exact, including case.
    return allEnabled == (std::find(exceptions.begin(), exceptions.end(), sender) == exceptions.end());
}

std::string ConsoleLoggingService::Line(std::string_view message, std::string_view sender) const
{
    // Frame 120, sender "AUDIO" and message "Ready" give "[120] [AUDIO] Ready".
    return fmt::format("[{0}] [{1}] {2}", _time.frame, sender, message);
}

} // namespace Korvane
