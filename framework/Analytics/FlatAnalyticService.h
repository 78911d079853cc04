/*
 * Declares the analytics service for a client that takes its parameters as a flat list. The public
 * overrides shape each report, and two private helpers do the shared work: SendAd names the ad
 * events and Flatten unrolls nested maps. No report is stored between calls, and the ads model is
 * only read.
 */
#pragma once

#include "framework/Ads/Data/AdsModel.h"
#include "framework/Analytics/IAnalyticService.h"
#include "framework/Logging/ILoggingService.h"
#include "services/Analytics/IFlatAnalytics.h"

namespace Korvane
{

/// Reports each event with a flat list of typed parameters: a nested map gives up its own key and adds its entries.
class FlatAnalyticService final : public IAnalyticService
{
public:
    FlatAnalyticService(Services::IFlatAnalytics& client, ILoggingService& loggingService, const AdsModel& adsModel)
        : _client(client), _log(loggingService, "FLAT ANALYTIC SERVICE"), _adsModel(adsModel)
    {
    }

    void Init() override;
    void SendAdRequested(AnalyticAdType type, const std::string& placement) override;
    void SendAdShowed(AnalyticAdType type, const std::string& network, const std::string& placement) override;
    void SendAdViewed(AnalyticAdType type, const std::string& network, const std::string& placement) override;
    void SendAdShowFailed(AnalyticAdType type, const std::string& placement, const std::string& failReason) override;
    void SendAdLoadFailed(AnalyticAdType type, const std::string& failReason) override;
    void SendDesignEvent(const std::string& eventName, const AnalyticParameters& parameters) override;
    void SendDesignEvent(const std::string& eventName) override;
    void SendDesignEvent(const std::string& eventName, const std::string& value) override;
    void SendProperties(const std::string& name, const std::string& property) override;
    void SendCurrencyEvent(const std::string& currency, AnalyticCurrencyAction action, std::int64_t amount,
                           const std::string& invoker) override;

private:
    using Parameters = std::vector<Services::FlatParameter>;

    // Here what is the part of the event name after the kind of ad, such as "Viewed".
    void SendAd(AnalyticAdType type, std::string_view what, const Parameters& parameters);
    // Adds to the list without clearing it, which is what lets nested maps write into the same
    // one.
    void Flatten(const AnalyticParameters& map, Parameters& list) const;

    Services::IFlatAnalytics& _client;
    Logger _log;
    // A reference and not a copy, so SendAdViewed sees the counts as they stand when it is called.
    const AdsModel& _adsModel;
};

} // namespace Korvane
