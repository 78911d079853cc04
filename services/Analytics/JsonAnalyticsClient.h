#pragma once

#include "engine/Container/Lifecycle.h"
#include "services/Analytics/EventOutbox.h"
#include "services/Analytics/IJsonAnalytics.h"

#include <optional>

namespace Services
{

struct BuildSettings;

/// Writes lines such as `{"event":"Rate","parameters":"{\"RateValue\":5}","apiKey":"...","time":"..."}`. The first
/// activation on a device is a line of its own, with "activation": "install" or "update".
class JsonAnalyticsClient final : public IJsonAnalytics, public Engine::ITickable
{
public:
    static constexpr const char* FileName = "analytics-json.jsonl";

    JsonAnalyticsClient(const BuildSettings& build, const OutboxContext& context);

    void Activate(JsonAnalyticsSettings settings) override;
    void ReportEvent(std::string_view name) override;
    void ReportEvent(std::string_view name, std::string_view parameters) override;

    void Tick() override { _outbox.Tick(); }

private:
    void Report(Engine::Json event);

    EventOutbox _outbox;
    std::optional<JsonAnalyticsSettings> _settings;
};

} // namespace Services
