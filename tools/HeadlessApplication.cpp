/*
 * Builds an application on storage held in memory, and counts the errors it logs while passing its
 * messages to the console.
 */
#include "tools/HeadlessApplication.h"

#include "engine/Core/Log.h"
#include "engine/Device/Desktop/Folders.h"

#include <fmt/format.h>

namespace Tamberlo
{
using namespace Engine;

// The storage, the web client, the calendar and the error count are declared before the
// application, so they exist when it is built, even for messages logged then, and outlive it.
HeadlessApplication::HeadlessApplication(Window* window)
    : _application({.assetsFolder = AssetsFolder(),
                    .storage = &_storage,
                    .web = &_web,
                    .calendar = &_calendar,
                    .window = window,
                    .logSink = [this](LogLevel level, std::string_view message) { Write(level, message); }})
{
}

void HeadlessApplication::Write(LogLevel level, std::string_view message)
{
    _errorCount += level == LogLevel::Error;
    // Levels other than Info go to the error stream, which keeps them out of piped output.
    fmt::print(level == LogLevel::Info ? stdout : stderr, "{}\n", message);
}

std::optional<std::string> HeadlessApplication::MemoryStorage::Read(const std::string& name)
{
    return Exists(name) ? std::optional(_files.at(name)) : std::nullopt;
}

void HeadlessApplication::MemoryStorage::Rename(const std::string& name, const std::string& newName)
{
    // Taking the entry out first lets a file be renamed to its own name without losing its text.
    auto file = _files.extract(name);
    if (!file)
        throw StorageError("there is no file " + name);
    _files[newName] = std::move(file.mapped());
}

} // namespace Tamberlo
