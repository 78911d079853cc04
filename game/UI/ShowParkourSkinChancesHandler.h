/*
 * Merges the registry's lists of all slots into one list per rarity, then answers each command by
 * filtering that list and opening the chance screen. Init appends, so it has to run exactly once,
 * before the first command: without it every rarity looks empty, and a second run would list each
 * skin twice. Unlocked is read at each command, so skins unlocked in the meantime drop out without
 * a rebuild.
 */
#pragma once

#include "framework/Chances/Commands/ChanceCommands.h"
#include "framework/Chances/Data/ChanceItem.h"
#include "framework/Commands/CommandHandler.h"
#include "framework/Skins/Logic/ISkinsRegistry.h"
#include "framework/UI/IUIService.h"

namespace Tamberlo
{

/// Shows what a random skin of a rarity can be: any that is still locked, with equal chances.
class ShowParkourSkinChancesHandler final : public Korvane::CommandHandler<Korvane::ShowParkourSkinChancesCommand>
{
public:
    ShowParkourSkinChancesHandler(Korvane::ICommandProcessor& commandProcessor, Korvane::ISkinsRegistry& skinsRegistry,
                                  Korvane::IUIService& uiService)
        : CommandHandler(commandProcessor), _skinsRegistry(skinsRegistry), _uiService(uiService)
    {
    }

    /// Once the catalogue is built.
    void Init()
    {
        for (const auto& slot : _skinsRegistry.TypedRarityMap())
            for (const auto& [rarity, skins] : slot.second)
                _raritySkinsMap[rarity].insert(_raritySkinsMap[rarity].end(), skins.begin(), skins.end());
    }

    bool Handle(const Korvane::ShowParkourSkinChancesCommand& command) override
    {
        Korvane::UIChanceScreenArguments chances;
        for (const Korvane::Skin* skin : _raritySkinsMap[command.Rarity])
            if (!skin->Unlocked)
                chances.Items.push_back({.Icon = skin->Icon, .Rarity = command.Rarity});
        // The count is known only when the filter above has finished, hence a second pass. Four
        // locked skins get 25 each; beyond 10,000 the floor of 0.01 takes over.
        for (Korvane::ChanceItem& item : chances.Items)
            item.Chance = std::max(100 / static_cast<float>(chances.Items.size()), 0.01f);
        // The arguments live on this stack frame, so the pointer is good only until Handle
        // returns.
        _uiService.OpenScreen(Korvane::ScreenIds::Chance, &chances);
        return true;
    }

private:
    Korvane::ISkinsRegistry& _skinsRegistry;
    Korvane::IUIService& _uiService;
    std::map<Korvane::Rarity, Korvane::ISkinsRegistry::Skins> _raritySkinsMap;
};

} // namespace Tamberlo
