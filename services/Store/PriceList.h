#pragma once

#include "services/BuildSettings.h"
#include "services/Store/IStorePrices.h"

namespace Services
{

/// The prices that the build's settings list. They are for show: nothing is ever charged.
class PriceList final : public IStorePrices
{
public:
    explicit PriceList(const BuildSettings& build) : _prices(build.storePrices) {}

    std::optional<StorePrice> Find(std::string_view offerId) const override;

private:
    PriceSettings _prices;
};

} // namespace Services
