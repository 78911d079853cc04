#pragma once

#include "engine/Assets/Asset.h"
#include "framework/Skins/Data/OrderedMap.h"
#include "framework/Skins/Data/Rarity.h"
#include "framework/Skins/Data/SkinSlot.h"

namespace Engine
{
class Field;
class Fields;
struct Mesh;
struct Sprite;
} // namespace Engine

namespace Korvane
{

/// One thing to wear. The catalogue owns it for the life of the process, so it is passed and compared by address.
struct Skin
{
    void Describe(Engine::Fields& fields);

    bool Blocks(SkinSlot slot) const;
    bool CanBeWornWith(const Skin& other) const
    {
        return Slot != other.Slot && !Blocks(other.Slot) && !other.Blocks(Slot);
    }
    /// Whether the player may leave the skins screen in it.
    bool IsOwnedOrRented() const { return Unlocked || IsRent; }
    std::string UnlockKey() const { return ID + "_unlocked"; }
    std::string AnalyticsName() const;

    std::string ID;
    SkinSlot Slot = SkinSlot::BodySkin;
    Engine::Asset<Engine::Mesh> Mesh;
    /// Rendered from the mesh, unless the catalogue names one.
    Engine::Asset<Engine::Sprite> Icon;
    Korvane::Rarity Rarity = Korvane::Rarity::COMMON;
    /// The term of the slot's name; "Skins/" and the slot unless the catalogue names one.
    std::string TypeTerm;
    bool IsBlockingOtherSkins = false;
    std::vector<SkinSlot> BlockingSkinTypes;

    /// Sold for money by the offer `purchaseId`.
    bool unlockByPurchase = false;
    /// A note for authors; nothing acts on it.
    bool unlockInShop = false;
    std::string purchaseId;
    bool unlockByCurrency = false;
    std::string currencyId;
    std::int64_t currencyAmount = 0;

    bool Unlocked = false;
    // Neither of these is saved.
    bool IsNew = false;
    bool IsRent = false;
};

/// A skin, or none, for each slot.
using Outfit = OrderedMap<SkinSlot, Skin*>;

/// A command's log shows a skin by its id.
void Transfer(const Engine::Field& field, Skin*& skin);

struct SkinUnlockedEvent
{
    Korvane::Skin* Skin = nullptr;
};

} // namespace Korvane
