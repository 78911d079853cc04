/*
 * Keeps the skins indexed by slot, by rarity, by both and by ID, so that handlers and screens need
 * no search. The getters return references to maps that stay empty until Build has run. The maps
 * share the same Skin objects, so a change made through one, such as to Unlocked, shows through
 * the others.
 */
#pragma once

#include "framework/Skins/Logic/ISkinsRegistry.h"

namespace Korvane
{

class IConfigurationProvider;
class ISavingService;

class SkinsRegistry final : public ISkinsRegistry
{
public:
    SkinsRegistry(IConfigurationProvider& configurationProvider, ISavingService& savingService)
        : _configurationProvider(configurationProvider), _savingService(savingService)
    {
    }

    const OrderedMap<SkinSlot, Skins>& TypeSkinMap() const override { return _bySlot; }
    const Outfit& TypeDefaultSkinMap() const override { return _defaults; }
    const OrderedMap<Rarity, Skins>& RarityMap() const override { return _byRarity; }
    const OrderedMap<SkinSlot, OrderedMap<Rarity, Skins>>& TypedRarityMap() const override { return _bySlotAndRarity; }
    const OrderedMap<std::string, Skin*>& IdSkinMap() const override { return _byId; }
    const std::vector<SkinSlot>& CanBeEmptyTypesList() const override { return _canBeEmpty; }
    const OrderedMap<Skin*, float>& RentSkinChanceMap() const override { return _rentChances; }

    // Runs once, before the maps are read: the slot and rarity lists are appended to and not
    // cleared, so a second call would list the skins twice.
    void Build() override;

private:
    void Add(Skin& skin);

    IConfigurationProvider& _configurationProvider;
    ISavingService& _savingService;
    OrderedMap<SkinSlot, Skins> _bySlot;
    Outfit _defaults;
    OrderedMap<Rarity, Skins> _byRarity;
    OrderedMap<SkinSlot, OrderedMap<Rarity, Skins>> _bySlotAndRarity;
    OrderedMap<std::string, Skin*> _byId;
    std::vector<SkinSlot> _canBeEmpty;
    OrderedMap<Skin*, float> _rentChances;
};

} // namespace Korvane
