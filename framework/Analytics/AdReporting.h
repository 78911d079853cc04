#pragma once

#include "framework/Ads/Data/AdsModel.h"
#include "framework/Analytics/IAnalyticService.h"

// What the analytics services have in common when they report an ad.
namespace Korvane
{

/// As in "Inter Viewed". Banners have no events, and so no name.
inline std::optional<std::string> AdEventName(AnalyticAdType type, std::string_view what)
{
    if (type == AnalyticAdType::BANNER)
        return std::nullopt;
    return std::string(type == AnalyticAdType::INTERSTITIAL ? "Inter " : "Rewarded ").append(what);
}

struct AdViews
{
    int total;
    int session;
};

inline AdViews ViewsOf(AnalyticAdType type, const AdsModel& model)
{
    if (type == AnalyticAdType::INTERSTITIAL)
        return {model.InterShowedCount.Value(), model.InterShowedSessionCount.Value()};
    return {model.RewardedShowedCount.Value(), model.RewardedShowedSessionCount.Value()};
}

} // namespace Korvane
