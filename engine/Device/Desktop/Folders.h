#pragma once

#include <filesystem>
#include <string>

namespace Engine
{

class Log;

/// `assets` beside the executable, whatever the working directory.
std::filesystem::path AssetsFolder();

/// The player's own folder for the product, made if need be. Where the system has none to give, the executable's, and
/// `log` is told so.
std::filesystem::path UserFolder(const std::string& company, const std::string& product, const Log& log);

} // namespace Engine
