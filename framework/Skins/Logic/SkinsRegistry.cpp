/*
 * Fills the registry's lookups from the configuration: first the skins themselves, then prices,
 * defaults and rent chances, which are matched to them by ID. The Skin objects stay in the
 * catalogue, and the maps hold pointers to them.
 */
#include "framework/Skins/Logic/SkinsRegistry.h"

#include "framework/Saving/ISavingService.h"
#include "framework/Skins/Data/SkinsConfiguration.h"

namespace Korvane
{

void SkinsRegistry::Build()
{
    auto& catalogue = _configurationProvider.Get<SkinsConfiguration>();
    _canBeEmpty = catalogue.CanBeEmptyTypesList;
    for (SkinsGroup& group : catalogue.skinGroups)
    {
        // Sorting moves the Skin objects, so it must be done before Add stores their addresses.
        // Being stable, it keeps the configured order among skins of equal rarity.
        std::stable_sort(group.skins.begin(), group.skins.end(),
                         [](const Skin& a, const Skin& b) { return a.Rarity < b.Rarity; });
        for (Skin& skin : group.skins)
            Add(skin);
    }

    // A remote document may know skins that this build does not.
    for (const SkinPriceData& entry : _configurationProvider.Get<SkinPricesConfiguration>().prices)
        if (Skin* skin = _byId.Get(entry.skinId))
        {
            skin->unlockByCurrency = true;
            skin->currencyId = entry.priceCurrencyId;
            skin->currencyAmount = entry.price;
        }
    // When two defaults share a slot, the later one stays in the map.
    for (const std::string& id : catalogue.defaultSkinIds)
        if (Skin* skin = _byId.Get(id))
            _defaults[skin->Slot] = skin;
    for (const SkinRentData& entry : _configurationProvider.Get<SkinRentConfiguration>().rents)
        if (Skin* skin = _byId.Get(entry.skinId))
            _rentChances[skin] = entry.chance;
}

void SkinsRegistry::Add(Skin& skin)
{
    _bySlot[skin.Slot].push_back(&skin);
    _byRarity[skin.Rarity].push_back(&skin);
    _bySlotAndRarity[skin.Slot][skin.Rarity].push_back(&skin);
    _byId[skin.ID] = &skin;
    // A skin without a saved value starts locked.
    skin.Unlocked = _savingService.TryGetBool(skin.UnlockKey()).value_or(false);
}

} // namespace Korvane
