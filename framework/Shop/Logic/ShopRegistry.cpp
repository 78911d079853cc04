/*
 * Fills the shop's lookup tables from the catalogue's groups, and answers searches from them.
 * Registration stores the addresses of the groups, purchases, gifts and rewards, so those objects
 * must stay where they are afterwards.
 */
#include "framework/Shop/Logic/ShopRegistry.h"

namespace Korvane
{

// A group id seen before keeps its first group and is not listed twice, but the new group's
// contents are still indexed.
void ShopRegistry::RegisterGroup(PurchaseGroup& group)
{
    if (IdGroupMap.try_emplace(group.id, &group).second)
        AvailableGroupIds.push_back(group.id);
    for (Purchase& purchase : group.Purchases)
        RegisterPurchase(purchase, group.id);
    for (ShopGift& gift : group.Gifts)
        RegisterShopGift(gift);
    for (const PurchaseGroupAdditionalObject& object : group.AdditionalObjects)
        AdditionalObjectIdGroupIdMap[object.id] = group.id;
}

void ShopRegistry::RegisterShopGift(ShopGift& gift)
{
    IdShopGiftMap[gift.id] = &gift;
    AvailableGifts.push_back(gift.id);
}

Purchase* ShopRegistry::FindPurchase(const std::string& id) const
{
    const auto found = IdPurchaseMap.find(id);
    return found == IdPurchaseMap.end() ? nullptr : found->second;
}

// Takes the first match in order of registration, not the closest. With rewards of 100, 1000 and
// 500 and a minimum of 300, the offer with 1000 is returned.
const Purchase* ShopRegistry::Search(const std::string& kindTag, const std::string& valueTag, int minAmount) const
{
    if (const auto found = PurchaseRewardsSearchMap.find({kindTag, valueTag}); found != PurchaseRewardsSearchMap.end())
        for (const Reward* reward : found->second)
            if (reward->GetSearchAmount() >= minAmount)
                return RewardPurchaseMap.at(reward);
    return nullptr;
}

void ShopRegistry::RegisterPurchase(Purchase& purchase, const std::string& groupId)
{
    PurchaseIdGroupIdMap[purchase.id] = groupId;
    IdPurchaseMap[purchase.id] = &purchase;
    if (purchase.hudVisual)
        HudPurchases.push_back(&purchase);
    for (const auto& reward : purchase.rewards)
        if (!reward->excludeFromSearch)
        {
            // Both maps are filled together: Search finds a reward in the first, and relies on the
            // second having its purchase.
            PurchaseRewardsSearchMap[reward->GetSearchTags()].push_back(reward.get());
            RewardPurchaseMap[reward.get()] = &purchase;
        }
}

} // namespace Korvane
