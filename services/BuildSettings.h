#pragma once

#include <map>
#include <string>

namespace Engine
{
class Fields;
}

namespace Services
{

/// What the offers that are sold for money cost.
struct PriceSettings
{
    std::string currencyCode = "USD";
    std::string symbol = "$";
    /// By offer id.
    std::map<std::string, float, std::less<>> amounts;

    void Describe(Engine::Fields& fields);
};

/// The settings of this build. A service whose address is empty sends nothing off the device.
struct BuildSettings
{
    static constexpr std::string_view Path = "Settings/Build";

    std::string version;
    /// A PEM file of authorities to trust beside the system's; a relative path starts at the assets folder.
    std::string caFile;

    /// Where a flat JSON object of remote values is served.
    std::string remoteConfigUrl;
    /// When set, it is added to that address as the query parameter "client".
    std::string remoteClientId;

    std::string analyticsApiKey;
    /// Where each analytics client posts its batches.
    std::string jsonAnalyticsUrl;
    std::string flatAnalyticsUrl;

    /// The game's page in a store, where a happy player is sent to review it.
    std::string storeUrl;
    PriceSettings storePrices;

    void Describe(Engine::Fields& fields);
};

} // namespace Services
