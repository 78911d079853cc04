#pragma once

#include "services/Analytics/JsonAnalyticsClient.h"
#include "tests/support/Rig.h"

#include <sstream>

namespace Testing
{

/// The JSON client's lines as "name: parameters", for the events whose name holds `part`.
inline std::vector<std::string> JsonEvents(const std::string& text, std::string_view part = {})
{
    std::vector<std::string> events;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
    {
        const Engine::Json event = Engine::Json::Parse(line);
        const Engine::Json* name = event.Find("event");
        const Engine::Json* parameters = event.Find("parameters");
        if (name && name->AsString().find(part) != std::string::npos)
            events.push_back(name->AsString() + ": " + (parameters ? parameters->AsString() : ""));
    }
    return events;
}

/// Those that wait to be posted.
inline std::vector<std::string> JsonEvents(Rig& rig, std::string_view part = {})
{
    return JsonEvents(rig.Get<Engine::IStorage>().Read(Services::JsonAnalyticsClient::FileName).value_or(""), part);
}

} // namespace Testing
