/*
 * Lets callers hold a single `IAnalyticService` while the group owns the real ones behind it.
 * `RegisterService` fills the list, and the interface's methods walk it through `Forward`.
 * Registration belongs before `Init`, which is not repeated for later additions.
 */
#pragma once

#include "framework/Analytics/IAnalyticService.h"
#include "framework/Logging/ILoggingService.h"

namespace Korvane
{

/// Where every analytics event of the game goes: it hands each to the registered services, in their order.
class GroupAnalyticService final : public IAnalyticService, public IAnalyticRegistrator
{
public:
    explicit GroupAnalyticService(ILoggingService& loggingService) : _log(loggingService, "GROUP ANALYTIC SERVICE") {}

    void RegisterService(std::unique_ptr<IAnalyticService> service) override
    {
        // The group becomes the owner. The service must not be null, since `Forward` dereferences
        // it without a check.
        _services.push_back(std::move(service));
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
    /// Calls the operation on every registered service, in their order.
    template <class... Parameters, class... Arguments>
    void Forward(void (IAnalyticService::*operation)(Parameters...), const Arguments&... arguments) const
    {
        // Parameters and arguments are separate packs, so a `std::string` can be passed for a
        // `const std::string&` without the two deductions clashing. The list must not grow during
        // this loop: `push_back` may move the elements and leave the iterator dangling.
        for (const auto& service : _services)
            ((*service).*operation)(arguments...);
    }

    Logger _log;
    std::vector<std::unique_ptr<IAnalyticService>> _services;
};

} // namespace Korvane
