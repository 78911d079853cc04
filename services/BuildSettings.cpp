/*
 * Names the build's settings and prices for Fields, and sets a rule for the addresses that the
 * services talk to.
 */
#include "services/BuildSettings.h"

#include "engine/Core/Fields.h"

namespace Services
{

void PriceSettings::Describe(Engine::Fields& fields)
{
    fields("currencyCode", currencyCode)("symbol", symbol)("amounts", amounts);
}

void BuildSettings::Describe(Engine::Fields& fields)
{
    const auto address = [&](std::string_view name, std::string& url) {
        fields(name, url).Require(name, url.empty() || url.starts_with("https://"),
                                  "must be empty or an https address");
    };

    fields("version", version)("caFile", caFile);
    address("remoteConfigUrl", remoteConfigUrl);
    fields("remoteClientId", remoteClientId)("analyticsApiKey", analyticsApiKey);
    address("jsonAnalyticsUrl", jsonAnalyticsUrl);
    address("flatAnalyticsUrl", flatAnalyticsUrl);
    fields("storeUrl", storeUrl)("storePrices", storePrices);
}

} // namespace Services
