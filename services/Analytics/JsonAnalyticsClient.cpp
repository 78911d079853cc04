/*
 * Builds a JSON object for each event and passes it through Report, which adds the key from the
 * settings and hands it to the outbox. Until Activate has stored those settings, Report drops what
 * it gets.
 */
#include "services/Analytics/JsonAnalyticsClient.h"

#include "services/BuildSettings.h"

namespace Services
{

using Engine::Json;

JsonAnalyticsClient::JsonAnalyticsClient(const BuildSettings& build, const OutboxContext& context)
    : _outbox(context, FileName, build.jsonAnalyticsUrl)
{
}

void JsonAnalyticsClient::Activate(JsonAnalyticsSettings settings)
{
    _settings = std::move(settings);
    // Adding any event clears IsNew, so a second Activate writes no second activation line.
    if (_outbox.IsNew())
        Report(Json::Object{{"activation", _settings->firstActivationIsUpdate ? "update" : "install"}});
}

void JsonAnalyticsClient::ReportEvent(std::string_view name)
{
    Report(Json::Object{{"event", name}});
}

void JsonAnalyticsClient::ReportEvent(std::string_view name, std::string_view parameters)
{
    Report(Json::Object{{"event", name}, {"parameters", parameters}});
}

void JsonAnalyticsClient::Report(Json event)
{
    if (!_settings)
        return;
    event["apiKey"] = _settings->apiKey;
    _outbox.Add(std::move(event));
}

} // namespace Services
