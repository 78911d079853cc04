#pragma once

#include <string>
#include <string_view>

namespace Services
{

struct JsonAnalyticsSettings
{
    std::string apiKey;
    /// The game was played here before, so this service's first activation is an update and not an install.
    bool firstActivationIsUpdate = false;
};

/// An analytics service whose events carry their parameters as one text, as a rule JSON.
class IJsonAnalytics
{
public:
    virtual ~IJsonAnalytics() = default;

    /// Events reported before this are dropped.
    virtual void Activate(JsonAnalyticsSettings settings) = 0;

    virtual void ReportEvent(std::string_view name) = 0;
    virtual void ReportEvent(std::string_view name, std::string_view parameters) = 0;
};

} // namespace Services
