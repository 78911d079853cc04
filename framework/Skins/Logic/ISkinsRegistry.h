#pragma once

#include "framework/Skins/Data/Skin.h"

namespace Korvane
{

/// The catalogue by slot, rarity and id. Lists are in catalogue order: group by group, each from common to legendary.
class ISkinsRegistry
{
public:
    using Skins = std::vector<Skin*>;

    virtual ~ISkinsRegistry() = default;

    virtual const OrderedMap<SkinSlot, Skins>& TypeSkinMap() const = 0;
    virtual const Outfit& TypeDefaultSkinMap() const = 0;
    virtual const OrderedMap<Rarity, Skins>& RarityMap() const = 0;
    virtual const OrderedMap<SkinSlot, OrderedMap<Rarity, Skins>>& TypedRarityMap() const = 0;
    virtual const OrderedMap<std::string, Skin*>& IdSkinMap() const = 0;
    virtual const std::vector<SkinSlot>& CanBeEmptyTypesList() const = 0;
    virtual const OrderedMap<Skin*, float>& RentSkinChanceMap() const = 0;

    /// Once, after the save is loaded and the skin records are registered.
    virtual void Build() = 0;
};

} // namespace Korvane
