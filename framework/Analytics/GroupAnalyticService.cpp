/*
 * Passes analytics calls on to the registered services through `Forward`, giving it a pointer to
 * the interface method and the caller's arguments. The pointer names a virtual method, so each
 * service runs its own override. Where a log line is written, it comes after the services have
 * returned. With no service registered the loop does nothing, and the log line still appears.
 */
#include "framework/Analytics/GroupAnalyticService.h"

namespace Korvane
{
namespace
{

// The three forms of a design event, told apart for `Forward`.
using WithParameters = void (IAnalyticService::*)(const std::string&, const AnalyticParameters&);
using NameOnly = void (IAnalyticService::*)(const std::string&);
using WithValue = void (IAnalyticService::*)(const std::string&, const std::string&);

} // namespace

void GroupAnalyticService::Init()
{
    // Reaches only the services registered by now, so registration has to come first. One added
    // later gets the events but no `Init`, unless this runs again.
    Forward(&IAnalyticService::Init);
}

void GroupAnalyticService::SendAdRequested(AnalyticAdType type, const std::string& placement)
{
    Forward(&IAnalyticService::SendAdRequested, type, placement);
    _log.Log("Sent ad requested ({},)", placement);
}

void GroupAnalyticService::SendAdShowed(AnalyticAdType type, const std::string& network, const std::string& placement)
{
    Forward(&IAnalyticService::SendAdShowed, type, network, placement);
    // The log puts the placement before the network, the reverse of the parameters, and leaves out
    // the ad type.
    _log.Log("Sent ad showed ({},{})", placement, network);
}

void GroupAnalyticService::SendAdViewed(AnalyticAdType type, const std::string& network, const std::string& placement)
{
    Forward(&IAnalyticService::SendAdViewed, type, network, placement);
    _log.Log("Sent ad viewed ({},{})", placement, network);
}

void GroupAnalyticService::SendAdShowFailed(AnalyticAdType type, const std::string& placement,
                                            const std::string& failReason)
{
    Forward(&IAnalyticService::SendAdShowFailed, type, placement, failReason);
    _log.Log("Sent ad show failed ({}) with reason: {}", placement, failReason);
}

void GroupAnalyticService::SendAdLoadFailed(AnalyticAdType type, const std::string& failReason)
{
    Forward(&IAnalyticService::SendAdLoadFailed, type, failReason);
    _log.Log("Sent load failed with reason: {}", failReason);
}

void GroupAnalyticService::SendDesignEvent(const std::string& eventName, const AnalyticParameters& parameters)
{
    // The cast picks one of the three overloads. From the bare name `Forward` could not deduce its
    // parameter types. This form leaves no log line.
    Forward(WithParameters(&IAnalyticService::SendDesignEvent), eventName, parameters);
}

void GroupAnalyticService::SendDesignEvent(const std::string& eventName)
{
    Forward(NameOnly(&IAnalyticService::SendDesignEvent), eventName);
    _log.Log("Event sended: {}", eventName);
}

void GroupAnalyticService::SendDesignEvent(const std::string& eventName, const std::string& value)
{
    Forward(WithValue(&IAnalyticService::SendDesignEvent), eventName, value);
    _log.Log("Event sent: {} = {}", eventName, value);
}

void GroupAnalyticService::SendProperties(const std::string& name, const std::string& property)
{
    Forward(&IAnalyticService::SendProperties, name, property);
    _log.Log("Property {} sended: {}", name, property);
}

void GroupAnalyticService::SendCurrencyEvent(const std::string& currency, AnalyticCurrencyAction action,
                                             std::int64_t amount, const std::string& invoker)
{
    // The amount goes on unchanged, and `action` alone tells a gain from a spending.
    Forward(&IAnalyticService::SendCurrencyEvent, currency, action, amount, invoker);
}

} // namespace Korvane
