/*
 * Holds two sets of values, so that a fetch that ends in the middle of play changes nothing until
 * Activate is called.
 */
#pragma once

#include "engine/Core/Json.h"
#include "services/Remote/IRemoteValues.h"

namespace Engine
{
class IWebClient;
struct Time;
struct WebResponse;
} // namespace Engine

namespace Services
{

struct BuildSettings;

/// Remote values from one JSON file, which any static web host can serve.
class WebRemoteValues final : public IRemoteValues
{
public:
    // Copies the address out of the settings but keeps references to the web client and the clock,
    // which must outlive this object.
    WebRemoteValues(const BuildSettings& build, Engine::IWebClient& web, const Engine::Time& time);

    void Initialize(RemoteValuesSettings settings) override { _settings = std::move(settings); }
    Engine::Subscription Fetch(std::function<void()> onSuccess, std::function<void(FetchError)> onError) override;
    // Copies rather than moves, so calling it again without a new fetch keeps the same values.
    void Activate() override { _active = _fetched; }

    std::vector<std::string> Keys() const override;
    std::string GetString(std::string_view key, std::string fallback) const override;
    bool GetBool(std::string_view key, bool fallback) const override;
    double GetDouble(std::string_view key, double fallback) const override;
    std::int64_t GetInteger(std::string_view key, std::int64_t fallback) const override;

private:
    std::string Address() const;
    std::optional<FetchError> Accept(const Engine::WebResponse& response);

    std::string _url;
    Engine::IWebClient& _web;
    const Engine::Time& _time;
    RemoteValuesSettings _settings;
    // On the clock of Time::realNow, in seconds.
    double _nextFetchTime = 0;
    // Both sets start as empty objects, so Keys and the getters work before the first fetch.
    Engine::Json _fetched = Engine::Json::Object();
    Engine::Json _active = Engine::Json::Object();
};

} // namespace Services
