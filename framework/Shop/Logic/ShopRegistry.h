#pragma once

#include "framework/Purchases/Data/PurchaseConfiguration.h"

namespace Korvane
{

/// The catalogue's indexes, filled once at start-up. They point into the registered `PurchaseConfiguration`.
class ShopRegistry
{
public:
    void SetDefaultGroupId(std::string id) { DefaultGroup = std::move(id); }
    void RegisterGroup(PurchaseGroup& group);
    void RegisterShopGift(ShopGift& gift);

    Purchase* FindPurchase(const std::string& id) const;
    /// The first offer in the catalogue with a reward of these tags and at least this amount.
    const Purchase* Search(const std::string& kindTag, const std::string& valueTag, int minAmount) const;

    /// In the catalogue's order.
    std::vector<std::string> AvailableGifts;
    std::vector<std::string> AvailableGroupIds;
    std::vector<Purchase*> HudPurchases;

    std::map<std::string, ShopGift*> IdShopGiftMap;
    std::map<std::string, std::string> PurchaseIdGroupIdMap;
    std::map<std::string, std::string> AdditionalObjectIdGroupIdMap;
    std::map<std::string, Purchase*> IdPurchaseMap;
    std::map<std::string, PurchaseGroup*> IdGroupMap;
    std::map<std::array<std::string, 2>, std::vector<const Reward*>> PurchaseRewardsSearchMap;
    std::map<const Reward*, const Purchase*> RewardPurchaseMap;
    std::string DefaultGroup;

private:
    void RegisterPurchase(Purchase& purchase, const std::string& groupId);
};

} // namespace Korvane
