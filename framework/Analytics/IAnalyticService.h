#pragma once

#include "engine/Core/Json.h"

#include <memory>

namespace Korvane
{

enum class AnalyticAdType
{
    INTERSTITIAL,
    REWARDED,
    BANNER
};

enum class AnalyticCurrencyAction
{
    RECEIVED,
    SPENDED
};

/// A design event's parameters, in order. A value is null (the key marks a state), a text, a number or more of these.
using AnalyticParameters = Engine::Json::Object;

class IAnalyticService
{
public:
    virtual ~IAnalyticService() = default;

    virtual void Init() = 0;

    virtual void SendAdRequested(AnalyticAdType type, const std::string& placement) = 0;
    virtual void SendAdShowed(AnalyticAdType type, const std::string& network, const std::string& placement) = 0;
    virtual void SendAdViewed(AnalyticAdType type, const std::string& network, const std::string& placement) = 0;
    virtual void SendAdShowFailed(AnalyticAdType type, const std::string& placement, const std::string& failReason) = 0;
    virtual void SendAdLoadFailed(AnalyticAdType type, const std::string& failReason) = 0;

    virtual void SendDesignEvent(const std::string& eventName, const AnalyticParameters& parameters) = 0;
    virtual void SendDesignEvent(const std::string& eventName) = 0;
    virtual void SendDesignEvent(const std::string& eventName, const std::string& value) = 0;
    virtual void SendProperties(const std::string& name, const std::string& property) = 0;

    /// `invoker` is the source of a gain or the target of a spending.
    virtual void SendCurrencyEvent(const std::string& currency, AnalyticCurrencyAction action, std::int64_t amount,
                                   const std::string& invoker) = 0;
};

class IAnalyticRegistrator
{
public:
    virtual ~IAnalyticRegistrator() = default;

    /// Every event from now on is forwarded to it too.
    virtual void RegisterService(std::unique_ptr<IAnalyticService> service) = 0;
};

} // namespace Korvane
