/*
 * Turns the folder paths that SDL allocates into filesystem paths, falling back to the
 * executable's folder when there is no user folder.
 */
#include "engine/Device/Desktop/Folders.h"

#include "engine/Core/Log.h"

#include <SDL.h>
#include <fmt/format.h>

namespace Engine
{
namespace
{

std::filesystem::path Adopt(char* path)
{
    const std::unique_ptr<char, void (*)(void*)> owner(path, SDL_free);
    // The path is copied before the owner frees SDL's string. Null becomes an empty path, which is
    // what UserFolder tests for.
    return path ? path : "";
}

} // namespace

std::filesystem::path AssetsFolder()
{
    return Adopt(SDL_GetBasePath()) / "assets";
}

std::filesystem::path UserFolder(const std::string& company, const std::string& product, const Log& log)
{
    const std::filesystem::path folder = Adopt(SDL_GetPrefPath(company.c_str(), product.c_str()));
    if (!folder.empty())
        return folder;
    const std::filesystem::path beside = Adopt(SDL_GetBasePath());
    log.Warning(fmt::format("The system has no folder to give for the player's files ({}), so the game is saved "
                            "beside the program, in {}",
                            SDL_GetError(), beside.string()));
    return beside;
}

} // namespace Engine
