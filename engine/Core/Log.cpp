#include "engine/Core/Log.h"

#include <cstdio>

namespace Engine
{
namespace
{

void WriteToConsole(LogLevel level, std::string_view message)
{
    std::FILE* stream = level == LogLevel::Info ? stdout : stderr;
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    std::fprintf(stream, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
    std::fflush(stream);
}

} // namespace

Log::Log(Sink sink) : _sink(sink ? std::move(sink) : WriteToConsole) {}

} // namespace Engine
