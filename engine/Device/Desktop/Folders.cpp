#include "engine/Device/Desktop/Folders.h"

#include <SDL.h>

namespace Engine
{
namespace
{

std::filesystem::path Adopt(char* path)
{
    const std::unique_ptr<char, void (*)(void*)> owner(path, SDL_free);
    return path ? path : "";
}

} // namespace

std::filesystem::path AssetsFolder()
{
    return Adopt(SDL_GetBasePath()) / "assets";
}

std::filesystem::path UserFolder(const std::string& company, const std::string& product)
{
    const std::filesystem::path folder = Adopt(SDL_GetPrefPath(company.c_str(), product.c_str()));
    return folder.empty() ? Adopt(SDL_GetBasePath()) : folder;
}

} // namespace Engine
