#include "framework/Analytics/GroupAnalyticService.h"

namespace Korvane
{

void GroupAnalyticService::Init()
{
    for (const auto& service : _services)
        service->Init();
}

void GroupAnalyticService::SendAdRequested(AnalyticAdType type, const std::string& placement)
{
    for (const auto& service : _services)
        service->SendAdRequested(type, placement);
    _log.Log("Sent ad requested ({},)", placement);
}

void GroupAnalyticService::SendAdShowed(AnalyticAdType type, const std::string& network, const std::string& placement)
{
    for (const auto& service : _services)
        service->SendAdShowed(type, network, placement);
    _log.Log("Sent ad showed ({},{})", placement, network);
}

void GroupAnalyticService::SendAdViewed(AnalyticAdType type, const std::string& network, const std::string& placement)
{
    for (const auto& service : _services)
        service->SendAdViewed(type, network, placement);
    _log.Log("Sent ad viewed ({},{})", placement, network);
}

void GroupAnalyticService::SendAdShowFailed(AnalyticAdType type, const std::string& placement,
                                            const std::string& failReason)
{
    for (const auto& service : _services)
        service->SendAdShowFailed(type, placement, failReason);
    _log.Log("Sent ad show failed ({}) with reason: {}", placement, failReason);
}

void GroupAnalyticService::SendAdLoadFailed(AnalyticAdType type, const std::string& failReason)
{
    for (const auto& service : _services)
        service->SendAdLoadFailed(type, failReason);
    _log.Log("Sent load failed with reason: {}", failReason);
}

void GroupAnalyticService::SendDesignEvent(const std::string& eventName, const AnalyticParameters& parameters)
{
    for (const auto& service : _services)
        service->SendDesignEvent(eventName, parameters);
}

void GroupAnalyticService::SendDesignEvent(const std::string& eventName)
{
    for (const auto& service : _services)
        service->SendDesignEvent(eventName);
    _log.Log("Event sended: {}", eventName);
}

void GroupAnalyticService::SendDesignEvent(const std::string& eventName, const std::string& value)
{
    for (const auto& service : _services)
        service->SendDesignEvent(eventName, value);
    _log.Log("Event sent: {} = {}", eventName, value);
}

void GroupAnalyticService::SendProperties(const std::string& name, const std::string& property)
{
    for (const auto& service : _services)
        service->SendProperties(name, property);
    _log.Log("Property {} sended: {}", name, property);
}

void GroupAnalyticService::SendCurrencyEvent(const std::string& currency, AnalyticCurrencyAction action,
                                             std::int64_t amount, const std::string& invoker)
{
    for (const auto& service : _services)
        service->SendCurrencyEvent(currency, action, amount, invoker);
}

} // namespace Korvane
