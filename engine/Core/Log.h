#pragma once

#include <functional>
#include <string_view>

namespace Engine
{

enum class LogLevel
{
    Info,
    Warning,
    Error
};

/// Where every diagnostic line ends up: the console, unless another sink is given.
class Log
{
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    explicit Log(Sink sink = {});

    /// What a console line of the level begins with.
    static std::string_view Prefix(LogLevel level);

    void Info(std::string_view message) const { _sink(LogLevel::Info, message); }
    void Warning(std::string_view message) const { _sink(LogLevel::Warning, message); }
    void Error(std::string_view message) const { _sink(LogLevel::Error, message); }

private:
    Sink _sink;
};

} // namespace Engine
