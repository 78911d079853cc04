/*
 * Turns analytics calls into reports for the client: an event name and, where there are
 * parameters, their JSON text. The ad methods gather their parameters and go through `SendAd`,
 * which finds the event's name and hands over to `SendDesignEvent`. Currency events build a nested
 * object of their own and go straight to the client.
 */
#include "framework/Analytics/JsonAnalyticService.h"

#include "framework/Analytics/AdReporting.h"

namespace Korvane
{

void JsonAnalyticService::Init()
{
    // On the first launch the flag is false. On a later one it is true, which marks a first
    // activation there as an update.
    _client.Activate({.apiKey = _apiKey, .firstActivationIsUpdate = !_environmentService.IsFirstLaunch()});
}

void JsonAnalyticService::SendAdRequested(AnalyticAdType type, const std::string& placement)
{
    SendAd(type, "Requested", {{"Placement", placement}});
}

void JsonAnalyticService::SendAdShowed(AnalyticAdType type, const std::string& network, const std::string& placement)
{
    SendAd(type, "Showed", {{"Placement", placement}, {"Network", network}});
}

void JsonAnalyticService::SendAdViewed(AnalyticAdType type, const std::string& network, const std::string& placement)
{
    // The counts are read from the ads model at the moment of the report, for this type of ad.
    const AdViews views = ViewsOf(type, _adsModel);
    SendAd(type, "Viewed",
           {{"Placement", placement},
            {"Network", network},
            {"Total Count", views.total},
            {"Session Count", views.session}});
}

void JsonAnalyticService::SendAdShowFailed(AnalyticAdType type, const std::string& placement,
                                           const std::string& failReason)
{
    SendAd(type, "Show Failed", {{"Placement", placement}, {"Fail Reason", failReason}});
}

void JsonAnalyticService::SendAdLoadFailed(AnalyticAdType type, const std::string& failReason)
{
    SendAd(type, "Load Failed", {{"Fail Reason", failReason}});
}

void JsonAnalyticService::SendDesignEvent(const std::string& eventName, const AnalyticParameters& parameters)
{
    _client.ReportEvent(eventName, Engine::Json(parameters).Dump());
}

void JsonAnalyticService::SendDesignEvent(const std::string& eventName)
{
    _client.ReportEvent(eventName);
}

void JsonAnalyticService::SendDesignEvent(const std::string& eventName, const std::string& value)
{
    _client.ReportEvent(eventName, value);
}

// Properties are dropped here, so the client hears nothing of them.
void JsonAnalyticService::SendProperties(const std::string&, const std::string&) {}

void JsonAnalyticService::SendCurrencyEvent(const std::string& currency, AnalyticCurrencyAction action,
                                            std::int64_t amount, const std::string& invoker)
{
    Engine::Json parameters;
    // The amount is a key with a null value, not a number. Gaining 50 "coins" from "chest" gives
    // {"coins":{"chest":{"50":null}}}.
    parameters[currency][invoker][std::to_string(amount)] = nullptr;
    _client.ReportEvent(action == AnalyticCurrencyAction::RECEIVED ? "Currency Received" : "Currency Spend",
                        parameters.Dump());
}

void JsonAnalyticService::SendAd(AnalyticAdType type, std::string_view what, const AnalyticParameters& parameters)
{
    // When there is no name for this type and step, nothing is sent.
    if (const std::optional<std::string> name = AdEventName(type, what))
        SendDesignEvent(*name, parameters);
}

} // namespace Korvane
