#pragma once

#include <filesystem>
#include <string>

namespace Engine
{

/// `assets` beside the executable, whatever the working directory.
std::filesystem::path AssetsFolder();

/// The player's own folder for the product, made if need be. Where the system has none to give, the executable's.
std::filesystem::path UserFolder(const std::string& company, const std::string& product);

} // namespace Engine
