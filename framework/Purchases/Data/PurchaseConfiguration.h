#pragma once

#include "framework/Infrastructure/Configuration.h"
#include "framework/Infrastructure/KorvanePathes.h"
#include "framework/Purchases/Data/Purchase.h"
#include "framework/Shop/Data/ShopGift.h"

namespace Korvane
{

/// A shop item that is not an offer, such as the wheel's frame.
struct PurchaseGroupAdditionalObject
{
    void Describe(Engine::Fields& fields);
    void Validate() { Prefab.Validate(); }
    bool ValidateForCloud(Engine::Assets& assets) const { return Prefab.Loads(assets); }

    std::string id;
    AssetLink<Engine::Template> Prefab;
    std::optional<FramedPurchaseVisual> framedPurchaseVisual;
    /// Its place among the group's items.
    int index = 0;
};

struct PurchaseGroup
{
    void Describe(Engine::Fields& fields);
    void Validate();

    std::string id;
    bool showInShop = false;
    /// The view that lays the group out.
    AssetLink<Engine::Template> groupPrefab;
    AssetLink<Engine::Sprite> icon;
    std::string titleTerm;
    std::vector<Purchase> Purchases;
    std::vector<PurchaseGroupAdditionalObject> AdditionalObjects;
    std::vector<ShopGift> Gifts;

private:
    void CheckLayout(const Engine::Fields& fields) const;
};

/// The shop's catalogue.
struct PurchaseConfiguration : IConfiguration
{
    static constexpr std::string_view DefaultPath = KorvanePathes::PurchaseConfiguration;

    void Describe(Engine::Fields& fields);

    /// In the order of their tabs; the shop opens on the first.
    std::vector<PurchaseGroup> purchaseGroups;
    /// The offer of the starter-pack screen.
    std::string popupPurchaseId;
};

using DefaultPurchaseConfiguration = DefaultConfiguration<PurchaseConfiguration>;

} // namespace Korvane
