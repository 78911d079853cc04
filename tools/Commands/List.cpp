/*
 * Prints one of several lists of values that content may name. RunList looks its argument up in a
 * table of names and functions, starts an application and passes its assets to the function found,
 * which returns the pairs to print in two columns. Functions that need no assets still take them,
 * so that all fit the one table.
 */
#include "framework/AssetManagement/ResourcesUtils.h"
#include "framework/Infrastructure/DefaultConfiguration.h"
#include "framework/Purchases/Data/PurchaseConfiguration.h"
#include "framework/Skins/Data/SkinsConfiguration.h"
#include "game/Parkour/ParkourConfiguration.h"
#include "game/Parkour/ParkourPaths.h"
#include "tools/DevCommands.h"
#include "tools/HeadlessApplication.h"

#include <fmt/format.h>

namespace Tamberlo
{
using namespace Engine;
using namespace Korvane;

namespace
{

/// A label, and the value to write into content.
using Choices = std::vector<std::pair<std::string, std::string>>;

Choices GetCurrencies(Assets& assets)
{
    Choices choices;
    for (const std::string& id : ResourcesUtils::GetCurrencies(assets))
        choices.emplace_back(id, id);
    return choices;
}

Choices GetSkins(Assets& assets)
{
    Choices choices;
    // A skin "b" in group "a" is labelled "a/b", but its value is the bare "b".
    for (const SkinsGroup& group : SkinsConfigurationSO(assets).Read().skinGroups)
        for (const Skin& skin : group.skins)
            choices.emplace_back(group.groupId + "/" + skin.ID, skin.ID);
    return choices;
}

Choices GetMeshSkinTypes(Assets&)
{
    Choices choices;
    for (const auto& slot : EnumNames(SkinSlot()))
        choices.emplace_back(slot.name, slot.name);
    return choices;
}

Choices GetPurchaseIds(Assets& assets)
{
    Choices choices;
    for (const PurchaseGroup& group : DefaultPurchaseConfiguration(assets).Read().purchaseGroups)
        for (const Purchase& purchase : group.Purchases)
            choices.emplace_back(group.id + "/" + purchase.id, purchase.id);
    return choices;
}

Choices GetPools(Assets&)
{
    using namespace ParkourPoolIds;
    // Written out by hand, so a new pool is listed only once it has a pair here.
    return {{"CoinCollectedVfx", CoinCollectedVfx},   {"GemCollectedVfx", GemCollectedVfx},
            {"PlayerFinishedVfx", PlayerFinishedVfx}, {"PlayerFailedVfx", PlayerFailedVfx},
            {"PlayerSpawnedVfx", PlayerSpawnedVfx},   {"PlayerFlyVfx", PlayerFlyVfx},
            {"PresentOpenVfx", PresentOpenVfx},       {"UiSkinPickButton", UiSkinPickButton}};
}

constexpr std::pair<std::string_view, Choices (*)(Assets&)> Lists[] = {
    {"currencies", GetCurrencies},
    {"skins", GetSkins},
    {"slots", GetMeshSkinTypes},
    {"purchases", GetPurchaseIds},
    {"elements", ParkourConfiguration::GetLevelElements},
    {"pools", GetPools},
};

} // namespace

int RunList(Arguments arguments)
{
    // No argument, two arguments or an unknown name match no row, and so reach the throw.
    for (const auto& [name, choicesOf] : Lists)
        if (arguments.size() == 1 && arguments.front() == name)
        {
            // Created only after a match, so that a mistyped name is refused without starting an
            // application.
            HeadlessApplication headless;
            for (const auto& [label, value] : choicesOf(headless.App().Get<Assets>()))
                fmt::print("{:<36} {}\n", label, value);
            return EXIT_SUCCESS;
        }
    throw UsageError("Name one of the lists.");
}

} // namespace Tamberlo
