/*
 * Supplies the console sink that a log falls back on, and the prefixes it prints.
 */
#include "engine/Core/Log.h"

#include <cstdio>

namespace Engine
{
namespace
{

void WriteToConsole(LogLevel level, std::string_view message)
{
    std::FILE* stream = level == LogLevel::Info ? stdout : stderr;
    const std::string_view prefix = Log::Prefix(level);
    // A `string_view` need not end in a zero, so the lengths are passed along.
    std::fprintf(stream, "%.*s%.*s\n", static_cast<int>(prefix.size()), prefix.data(), static_cast<int>(message.size()),
                 message.data());
    std::fflush(stream);
}

} // namespace

// An empty `std::function` would throw when called, so it is replaced here.
Log::Log(Sink sink) : _sink(sink ? std::move(sink) : WriteToConsole) {}

std::string_view Log::Prefix(LogLevel level)
{
    return level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
}

} // namespace Engine
