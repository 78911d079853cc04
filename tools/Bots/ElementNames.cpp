/*
 * Looks up element names in the parkour configuration's list and gives their resource paths.
 */
#include "tools/Bots/ElementNames.h"

#include "game/Parkour/ParkourConfiguration.h"

namespace Tamberlo
{

std::vector<std::string> ElementPaths(Engine::Assets& assets, Arguments names)
{
    std::map<std::string, std::string> known;
    std::vector<std::string> paths;
    std::string list;
    for (const auto& [name, path] : ParkourConfiguration::GetLevelElements(assets))
    {
        known[name] = path;
        // Gathered for the error below, which shows what could have been asked for.
        list += "\n  " + name;
        if (names.empty())
            paths.push_back(path);
    }
    for (const std::string& name : names)
    {
        if (!known.contains(name))
            throw UsageError(fmt::format("There is no element \"{}\". These are known:{}", name, list));
        // Paths follow the order of the names, and a repeated name gives its path again.
        paths.push_back(known.at(name));
    }
    return paths;
}

} // namespace Tamberlo
