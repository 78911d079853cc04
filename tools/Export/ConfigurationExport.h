#pragma once

#include <filesystem>

namespace Engine
{
class Assets;
class Log;
} // namespace Engine

namespace Tamberlo
{

/// Writes each record that can be replaced remotely as `<KEY>.json`, ready to be served. One that does not validate is
/// logged and has no file, and then the result is false. Throws when the folder cannot be written.
bool ExportConfiguration(Engine::Assets& assets, const Engine::Log& log, const std::filesystem::path& folder);

} // namespace Tamberlo
