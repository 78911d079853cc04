/*
 * Looks an offer up in the build's price table and writes its price with two decimals: 2 with the
 * symbol "$" reads "$2.00", while the amount itself is passed on unrounded.
 */
#include "services/Store/PriceList.h"

#include <fmt/format.h>

namespace Services
{

std::optional<StorePrice> PriceList::Find(std::string_view offerId) const
{
    const auto found = _prices.amounts.find(offerId);
    if (found == _prices.amounts.end())
        return std::nullopt;
    return StorePrice{fmt::format("{}{:.2f}", _prices.symbol, found->second), found->second, _prices.currencyCode};
}

} // namespace Services
