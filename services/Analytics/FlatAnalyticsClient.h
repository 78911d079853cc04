#pragma once

#include "engine/Container/Lifecycle.h"
#include "services/Analytics/EventOutbox.h"
#include "services/Analytics/IFlatAnalytics.h"

namespace Services
{

struct BuildSettings;

/// Writes lines such as `{"event":"Rate","parameters":[{"name":"RateValue","integer":5}],"time":"..."}`, where a value
/// is a "string", an "integer" or a "double", and `{"property":"...","value":"...","time":"..."}`.
class FlatAnalyticsClient final : public IFlatAnalytics, public Engine::ITickable
{
public:
    static constexpr const char* FileName = "analytics-flat.jsonl";

    FlatAnalyticsClient(const BuildSettings& build, const OutboxContext& context);

    void LogEvent(std::string_view name, const std::vector<FlatParameter>& parameters) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;

    void Tick() override { _outbox.Tick(); }

private:
    EventOutbox _outbox;
};

} // namespace Services
