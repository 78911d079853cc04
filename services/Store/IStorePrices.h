#pragma once

#include <optional>
#include <string>

namespace Services
{

struct StorePrice
{
    /// As the player reads it, such as "$1.99".
    std::string text;
    float amount = 0;
    std::string currencyCode;
};

/// What offers cost in money.
class IStorePrices
{
public:
    virtual ~IStorePrices() = default;

    /// None for an offer that the store does not know.
    virtual std::optional<StorePrice> Find(std::string_view offerId) const = 0;
};

} // namespace Services
