/*
 * Declares the logging service that works with an engine log and clock and keeps a
 * LoggingConfiguration by value. Logger asks IsEnabled before it formats a plain message, and
 * skips that question for warnings and errors.
 */
#pragma once

#include "engine/Core/Log.h"
#include "engine/Core/Time.h"
#include "framework/Logging/ILoggingService.h"
#include "framework/Logging/LoggingConfiguration.h"

namespace Korvane
{

class ConsoleLoggingService final : public ILoggingService
{
public:
    ConsoleLoggingService(const DefaultLoggingConfiguration& configuration, const Engine::Log& log,
                          const Engine::Time& time);

    void Log(std::string_view message, std::string_view sender) override;
    void LogWarning(std::string_view message, std::string_view sender) override;
    void LogError(std::string_view message, std::string_view sender) override;
    bool IsEnabled(std::string_view sender) const override;

private:
    std::string Line(std::string_view message, std::string_view sender) const;

    LoggingConfiguration _loggingConfiguration;
    // Held by reference, as the clock is, so both must outlive this service.
    const Engine::Log& _log;
    const Engine::Time& _time;
};

} // namespace Korvane
