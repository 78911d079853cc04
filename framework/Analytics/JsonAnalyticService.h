/*
 * Adapts the `IAnalyticService` interface to a client that takes an event name and a text. It
 * keeps no record of the events. It holds the key for `Init`, and references to the ads model and
 * the environment, which it reads when a call needs them.
 */
#pragma once

#include "framework/Ads/Data/AdsModel.h"
#include "framework/Analytics/IAnalyticService.h"
#include "framework/Environment/IEnvironmentService.h"
#include "services/Analytics/IJsonAnalytics.h"

namespace Korvane
{

/// Reports each event with its parameters as one JSON text, nested as they were given.
class JsonAnalyticService final : public IAnalyticService
{
public:
    JsonAnalyticService(Services::IJsonAnalytics& client, std::string apiKey, const AdsModel& adsModel,
                        const IEnvironmentService& environmentService)
        : _client(client), _apiKey(std::move(apiKey)), _adsModel(adsModel), _environmentService(environmentService)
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
    // `what` is the step, such as "Viewed". Together with the type it decides the event's name, or
    // that there is none.
    void SendAd(AnalyticAdType type, std::string_view what, const AnalyticParameters& parameters);

    // Not owned, like the two other references below, so it has to outlive this service.
    Services::IJsonAnalytics& _client;
    // A copy of its own, so the service does not depend on the life of the build settings.
    std::string _apiKey;
    // Looked at again for each viewed ad, so the counts are not those from construction.
    const AdsModel& _adsModel;
    const IEnvironmentService& _environmentService;
};

} // namespace Korvane
