/*
 * Turns events and user properties into JSON objects and hands them to the outbox, which stamps,
 * stores and posts them.
 */
#include "services/Analytics/FlatAnalyticsClient.h"

#include "services/BuildSettings.h"

namespace Services
{

using Engine::Json;

namespace
{

Json Describe(const FlatParameter& parameter)
{
    // The key beside the name tells the type, so a double of 2.5 becomes "double":2.5. A parameter
    // without a value falls through to the last branch and is written as a "string" that is null.
    Json described = Json::Object{{"name", parameter.name}};
    if (const auto* integer = std::get_if<std::int64_t>(&parameter.value))
        described["integer"] = *integer;
    else if (const auto* number = std::get_if<double>(&parameter.value))
        described["double"] = *number;
    else if (const auto* text = std::get_if<std::string>(&parameter.value))
        described["string"] = *text;
    else
        described["string"] = nullptr;
    return described;
}

} // namespace

FlatAnalyticsClient::FlatAnalyticsClient(const BuildSettings& build, const OutboxContext& context)
    : _outbox(context, FileName, build.flatAnalyticsUrl)
{
}

void FlatAnalyticsClient::LogEvent(std::string_view name, const std::vector<FlatParameter>& parameters)
{
    // An array and not an object keyed by name, since names may repeat and an object would keep
    // one value for each.
    Json::Array list;
    for (const FlatParameter& parameter : parameters)
        list.push_back(Describe(parameter));
    _outbox.Add(Json::Object{{"event", name}, {"parameters", Json(std::move(list))}});
}

void FlatAnalyticsClient::SetUserProperty(std::string_view name, std::string_view value)
{
    _outbox.Add(Json::Object{{"property", name}, {"value", value}});
}

} // namespace Services
