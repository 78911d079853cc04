#pragma once

#include <string>
#include <vector>

namespace Engine
{
class Fields;
}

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

    void Describe(Engine::Fields& fields);
};

struct OpenShopAdditionalObjectCommand
{
    std::string Id;

    void Describe(Engine::Fields& fields);
};

struct OpenShopGroupCommand
{
    std::string GroupId;

    void Describe(Engine::Fields& fields);
};

/// Goes to the first offer with a reward of these two tags, kind and value, and at least this amount.
struct OpenShopWithSearchCommand
{
    std::vector<std::string> SearchTags;
    int MinAmount = 0;

    void Describe(Engine::Fields& fields);
};

} // namespace Korvane
