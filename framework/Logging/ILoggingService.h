#pragma once

#include <fmt/core.h>

#include <string_view>

namespace Korvane
{

/// Every line carries the frame number and its sender. Plain messages can be switched off by sender; warnings and
/// errors cannot.
class ILoggingService
{
public:
    virtual ~ILoggingService() = default;

    virtual void Log(std::string_view message, std::string_view sender) = 0;
    virtual void LogWarning(std::string_view message, std::string_view sender) = 0;
    virtual void LogError(std::string_view message, std::string_view sender) = 0;
    virtual bool IsEnabled(std::string_view sender) const = 0;
};

/// One sender's lines. A message that is switched off is not even formatted.
class Logger
{
public:
    /// `sender` is a literal.
    Logger(ILoggingService& service, std::string_view sender) : _service(service), _sender(sender) {}

    template <class... Values>
    void Log(fmt::format_string<Values...> format, Values&&... values) const
    {
        if (_service.IsEnabled(_sender))
            _service.Log(fmt::format(format, std::forward<Values>(values)...), _sender);
    }

    template <class... Values>
    void LogWarning(fmt::format_string<Values...> format, Values&&... values) const
    {
        _service.LogWarning(fmt::format(format, std::forward<Values>(values)...), _sender);
    }

    template <class... Values>
    void LogError(fmt::format_string<Values...> format, Values&&... values) const
    {
        _service.LogError(fmt::format(format, std::forward<Values>(values)...), _sender);
    }

private:
    ILoggingService& _service;
    std::string_view _sender;
};

} // namespace Korvane
