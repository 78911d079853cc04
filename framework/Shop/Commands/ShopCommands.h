#pragma once

#include "engine/Core/Fields.h"

// Each opens the shop on its default group, and then goes to its target if there is one.
namespace Korvane
{

namespace ShopGroupIds
{
inline constexpr const char* Features = "features";
inline constexpr const char* Currency = "currency";
} // namespace ShopGroupIds

struct OpenPurchaseCommand
{
    std::string PurchaseId;

    void Describe(Engine::Fields& fields) { fields("PurchaseId", PurchaseId); }
};

struct OpenShopAdditionalObjectCommand
{
    std::string Id;

    void Describe(Engine::Fields& fields) { fields("Id", Id); }
};

struct OpenShopGroupCommand
{
    std::string GroupId;

    void Describe(Engine::Fields& fields) { fields("GroupId", GroupId); }
};

/// Goes to the first offer with a reward of these two tags, kind and value, and at least this amount.
struct OpenShopWithSearchCommand
{
    std::vector<std::string> SearchTags;
    int MinAmount = 0;

    void Describe(Engine::Fields& fields) { fields("SearchTags", SearchTags)("MinAmount", MinAmount); }
};

} // namespace Korvane
