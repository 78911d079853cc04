/*
 * Reads the shop's catalogue and holds it to the rules that the shop's views depend on. A group
 * checks its own layout as it is read, then the configuration checks what spans groups: the first
 * group, unique ids and the popup's offer. Each broken rule is reported through Fields under the
 * name of the field concerned.
 */
#include "framework/Purchases/Data/PurchaseConfiguration.h"

#include "engine/Assets/Assets.h"
#include "engine/Canvas/Graphics/Sprite.h"

#include <set>

namespace Korvane
{
using namespace Engine;

namespace
{

// One of the layouts is enough; a null view has none and gives false.
bool IsGroupView(const Asset<Template>& view)
{
    for (const char* layout : {"UIShopGroup", "UIShopGroup2x2", "UIShopGroup3x2", "UIFramedShopGroup"})
        if (view && view->Has(layout))
            return true;
    return false;
}

/// The shop builds whatever a catalogue names, so a document may only name what was made to stand in it.
void RequireShopItem(const Fields& fields, std::string_view name, const Asset<Template>& item, std::string_view frame)
{
    fields.Require(name, item && item->Has(frame), "needs a template with a " + std::string(frame));
}

} // namespace

void PurchaseGroupAdditionalObject::Describe(Fields& fields)
{
    fields.Required("id", id)("framedPurchaseVisual", framedPurchaseVisual)("index", index);
    Prefab.Describe(fields, "Prefab");
    RequireShopItem(fields, "PrefabPath", Prefab, "Rect");
}

void PurchaseGroup::Describe(Fields& fields)
{
    fields.Required("id", id)("showInShop", showInShop)("titleTerm", titleTerm);
    groupPrefab.Describe(fields, "groupPrefab");
    icon.Describe(fields, "icon");
    fields("Purchases", Purchases)("AdditionalObjects", AdditionalObjects)("Gifts", Gifts);
    // A hidden group may lack a view or items, and writing a document skips these checks.
    if (showInShop && fields.IsReading())
        CheckLayout(fields);
}

void PurchaseGroup::CheckLayout(const Fields& fields) const
{
    fields.Require("groupPrefabPath", IsGroupView(groupPrefab), "is not a group's view");
    fields.Require("Purchases", Purchases.size() + AdditionalObjects.size() + Gifts.size() > 0, "must not be empty");

    // Dereferences the asset, so the check of groupPrefabPath has to come first.
    const bool framed = groupPrefab.asset->Has("UIFramedShopGroup");
    for (const Purchase& offer : Purchases)
    {
        // A framed group needs both looks of an offer. Other groups need only the base look, but
        // its prefab must then carry a UIPurchaseFrame.
        fields.Require("Purchases", offer.baseVisual && (offer.framedVisual || !framed), offer.id + " lacks a look");
        if (!framed)
            RequireShopItem(fields, "Purchases", offer.baseVisual->prefab, "UIPurchaseFrame");
    }
    for (const ShopGift& gift : Gifts)
        RequireShopItem(fields, "Gifts", gift.frame, "UIShopGiftFrame");

    int items = static_cast<int>(Purchases.size());
    for (const PurchaseGroupAdditionalObject& object : AdditionalObjects)
    {
        // The limit grows by one with each object, as if it were inserted into the list. With 2
        // offers the first object may have index 0 to 2 and the second 0 to 3. A negative index
        // ends the test before the count goes up.
        fields.Require("AdditionalObjects", object.index >= 0 && object.index <= items++,
                       object.id + " has a bad index");
        fields.Require("AdditionalObjects", object.framedPurchaseVisual || !framed, object.id + " lacks a look");
    }
}

void PurchaseGroup::Validate()
{
    groupPrefab.Validate();
    icon.Validate();
}

void PurchaseConfiguration::Describe(Fields& fields)
{
    fields("purchaseGroups", purchaseGroups)("popupPurchaseId", popupPurchaseId);
    // The test for an empty list guards the call to front().
    fields.Require("purchaseGroups", !purchaseGroups.empty() && purchaseGroups.front().showInShop,
                   "must begin with a group that is shown");

    // One set serves the whole catalogue, hidden groups included. The prefix keeps the kinds
    // apart, so a gift and an offer may share an id, but two offers may not, even in different
    // groups: PurchaseModel counts by offer id, and they would share a counter.
    std::set<std::string> ids;
    const auto requireUnique = [&](const std::string& name)
    { fields.Require("purchaseGroups", ids.insert(name).second, "has the " + name + " twice"); };
    for (const PurchaseGroup& group : purchaseGroups)
    {
        requireUnique("group " + group.id);
        for (const ShopGift& gift : group.Gifts)
            requireUnique("gift " + gift.id);
        for (const Purchase& offer : group.Purchases)
        {
            requireUnique("offer " + offer.id);
            // Other offers pass by the first test; the one named for the popup needs both its base
            // and its framed look.
            fields.Require("popupPurchaseId", offer.id != popupPurchaseId || (offer.baseVisual && offer.framedVisual),
                           "names an offer that lacks a look");
        }
    }
}

} // namespace Korvane
