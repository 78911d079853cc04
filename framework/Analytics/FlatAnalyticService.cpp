/*
 * Turns analytics calls into events for the client. Ad reports pass through SendAd, which builds
 * the event name from the ad type; design events with a map pass through Flatten; the rest go
 * straight to the client. View counts are read from AdsModel at the moment of the report, so a
 * caller has to count an ad before reporting it as viewed.
 */
#include "framework/Analytics/FlatAnalyticService.h"

#include "framework/Analytics/AdReporting.h"

namespace Korvane
{

void FlatAnalyticService::Init() {}

void FlatAnalyticService::SendAdRequested(AnalyticAdType type, const std::string& placement)
{
    SendAd(type, "Requested", {{"placement", placement}});
}

void FlatAnalyticService::SendAdShowed(AnalyticAdType type, const std::string& network, const std::string& placement)
{
    SendAd(type, "Showed", {{"network", network}, {"placement", placement}});
}

void FlatAnalyticService::SendAdViewed(AnalyticAdType type, const std::string& network, const std::string& placement)
{
    // ViewsOf gives the rewarded counts for any type but INTERSTITIAL. A banner would get those
    // too, but SendAd sends nothing for it.
    const AdViews views = ViewsOf(type, _adsModel);
    SendAd(type, "Viewed",
           {{"network", network},
            {"placement", placement},
            {"total_count", std::int64_t{views.total}},
            {"session_count", std::int64_t{views.session}}});
}

void FlatAnalyticService::SendAdShowFailed(AnalyticAdType type, const std::string& placement,
                                           const std::string& failReason)
{
    SendAd(type, "Show Failed", {{"placement", placement}, {"failReason", failReason}});
}

void FlatAnalyticService::SendAdLoadFailed(AnalyticAdType type, const std::string& failReason)
{
    SendAd(type, "Load Failed", {{"failReason", failReason}});
}

void FlatAnalyticService::SendDesignEvent(const std::string& eventName, const AnalyticParameters& parameters)
{
    Parameters list;
    Flatten(parameters, list);
    _client.LogEvent(eventName, list);
}

void FlatAnalyticService::SendDesignEvent(const std::string& eventName)
{
    _client.LogEvent(eventName, {});
}

void FlatAnalyticService::SendDesignEvent(const std::string& eventName, const std::string& value)
{
    _client.LogEvent(eventName, {{"value", value}});
}

void FlatAnalyticService::SendProperties(const std::string& name, const std::string& property)
{
    _client.SetUserProperty(name, property);
}

void FlatAnalyticService::SendCurrencyEvent(const std::string& currency, AnalyticCurrencyAction action,
                                            std::int64_t amount, const std::string& invoker)
{
    // Any action other than RECEIVED is reported as spending, and the amount goes out with the
    // sign it came with.
    _client.LogEvent(action == AnalyticCurrencyAction::RECEIVED ? "earn_virtual_currency" : "spend_virtual_currency",
                     {{"value", amount}, {"virtual_currency_name", currency}, {"item_name", invoker}});
}

void FlatAnalyticService::SendAd(AnalyticAdType type, std::string_view what, const Parameters& parameters)
{
    // REWARDED with "Show Failed" gives the event "Rewarded Show Failed". BANNER gives no name, so
    // its report ends here without a log line.
    if (const std::optional<std::string> name = AdEventName(type, what))
        _client.LogEvent(*name, parameters);
}

// Calls itself for nested maps and appends to one shared list: {"level": 3, "boost": {"used": 1}}
// becomes level = 3 and used = 1. Equal keys at different depths are not merged, so both entries
// are added.
void FlatAnalyticService::Flatten(const AnalyticParameters& map, Parameters& list) const
{
    for (const auto& [key, value] : map)
    {
        // An integer must survive a round trip through 32 bits: 3000000000 comes back as
        // -1294967296 and fails the test. The next branch bars integers, so such a value ends in
        // the warning and is left out, while the rest of the event is still sent. A null keeps its
        // key and gets no value.
        if (value.IsObject())
            Flatten(value.AsObject(), list);
        else if (value.IsNull())
            list.push_back({key});
        else if (value.IsString())
            list.push_back({key, value.AsString()});
        else if (value.IsInteger() && value.AsInteger() == static_cast<std::int32_t>(value.AsInteger()))
            list.push_back({key, value.AsInteger()});
        else if (value.IsNumber() && !value.IsInteger())
            list.push_back({key, value.AsNumber()});
        else
            _log.LogWarning("Unsupported parameter type: {} = {}", key, value.Dump());
    }
}

} // namespace Korvane
