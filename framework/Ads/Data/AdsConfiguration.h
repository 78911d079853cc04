#pragma once

#include "engine/Core/Fields.h"
#include "framework/Infrastructure/Configuration.h"

namespace Korvane
{

struct AdsConfiguration : IConfiguration
{
    static constexpr std::string_view DefaultPath = "Configuration/Ads Configuration";

    void Describe(Engine::Fields& fields)
    {
        fields("isTestAds", isTestAds)("testAdsAppKey", testAdsAppKey)("appKey", appKey);
        fields("interDelay", interDelay)("interCooldown", interCooldown);
        fields("policyUrl", policyUrl)("allowedInters", allowedInters);
        fields.Require("interDelay", interDelay >= 0, "must not be negative");
        fields.Require("interCooldown", interCooldown >= 0, "must not be negative");
        const bool isWebAddress = policyUrl.starts_with("https://") || policyUrl.starts_with("http://");
        fields.Require("policyUrl", policyUrl.empty() || isWebAddress, "is not a web address");
    }

    bool isTestAds = false;
    std::string testAdsAppKey;
    std::string appKey;
    /// Seconds of game time from the start of the countdown to the interstitial.
    float interDelay = 0;
    /// The least seconds of game time from one accepted interstitial to the next, and from the launch to the first.
    float interCooldown = 0;
    std::string policyUrl;
    /// The placements at which an interstitial may come.
    std::vector<std::string> allowedInters;
};

using DefaultAdsConfiguration = DefaultConfiguration<AdsConfiguration>;

} // namespace Korvane
