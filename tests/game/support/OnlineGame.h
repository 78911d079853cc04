#pragma once

#include "engine/Assets/Assets.h"
#include "framework/Cloud/ICloudService.h"
#include "tests/game/support/Game.h"
#include "tests/support/HttpsServer.h"

namespace Testing
{

struct Loopback
{
    explicit Loopback(const std::string& certifiedAddress) : server(certifiedAddress) {}

    HttpsServer server;
    Engine::CurlWebClient web{server.CertificateFile()};
};

/// The game, not yet started, with its outside services on an HTTPS server on loopback: remote values at "/values",
/// and the analytics collectors at "/json" and "/flat", which are down until a test serves them.
class OnlineGame : public Loopback, public Game
{
public:
    explicit OnlineGame(const std::string& certifiedAddress = "127.0.0.1")
        : Loopback(certifiedAddress),
          Game({.mobile = true, .start = false, .adjust = [this](Engine::ApplicationSettings& settings) {
                    settings.web = &web;
                }})
    {
        Engine::Json build = Shipped("Settings/Build");
        build["remoteConfigUrl"] = server.Serve("/values", {_values.Dump()});
        build["jsonAnalyticsUrl"] = server.Url("/json");
        build["flatAnalyticsUrl"] = server.Url("/flat");
        AddAsset("Settings/Build.json", build.Dump());
    }

    Engine::Json Shipped(std::string_view path) { return Get<Engine::Assets>().ReadJson(path); }

    void SetValue(const std::string& key, Engine::Json value)
    {
        _values[key] = std::move(value);
        server.Serve("/values", {_values.Dump()});
    }

    /// Links the remote key to this reply.
    void Publish(const std::string& key, HttpsServer::Reply reply)
    {
        SetValue(key, server.Serve("/" + key, std::move(reply)));
    }

    bool WasAskedFor(const std::string& key) const
    {
        const auto requests = server.Requests();
        return std::any_of(requests.begin(), requests.end(),
                           [&](const auto& request) { return request.target == "/" + key; });
    }

    /// Starts with frames so short that the loader's patience outlasts any answer that does come. `launched` looks at
    /// the game between its launch and its first frame.
    void StartOnline(const std::function<void()>& launched = {})
    {
        Launch();
        if (launched)
            launched();
        const double usual = std::exchange(frameSeconds, 1e-4);
        StepUntil([this] { Frames(); }, [this] { return Get<Korvane::ICloudService>().Inited(); });
        frameSeconds = usual;
        Start();
    }

private:
    Engine::Json _values = Engine::Json::Object{{"CLOUD_ENABLED", true}};
};

} // namespace Testing
