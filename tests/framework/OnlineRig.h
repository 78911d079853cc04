/*
 * Base fixture for tests that send analytics and fetch remote configuration through the real
 * client classes. The constructor adds the settings assets, launches the app with Register,
 * initialises the environment, hands both clients' services to the group service and only then
 * initialises that group. Tests read the results back from the files the clients write to storage,
 * or from the log lines the rig collects.
 */
#pragma once

#include "engine/Container/ScopeBuilder.h"
#include "engine/Scene/Spawner.h"
#include "framework/Analytics/FlatAnalyticFactory.h"
#include "framework/Analytics/GroupAnalyticService.h"
#include "framework/Analytics/JsonAnalyticFactory.h"
#include "framework/Cloud/RemoteCloudService.h"
#include "framework/Environment/DeviceEnvironmentService.h"
#include "framework/Infrastructure/CoroutineService.h"
#include "framework/Infrastructure/DefaultConfiguration.h"
#include "framework/Logging/ConsoleLoggingService.h"
#include "framework/Saving/PreferencesSavingService.h"
#include "framework/Time/TimeService.h"
#include "services/Analytics/FlatAnalyticsClient.h"
#include "services/Analytics/JsonAnalyticsClient.h"
#include "services/OutsideServices.h"
#include "tests/support/HttpsServer.h"
#include "tests/support/Rig.h"

#include <gmock/gmock.h>

#include <sstream>

namespace Korvane
{

/// Analytics and remote configuration over the real outside services, with the remote values on a loopback server.
class OnlineRig : public testing::Test
{
protected:
    OnlineRig()
    {
        // Doubled braces are fmt's escape for single ones, so the asset becomes a JSON object with
        // the loopback server's address filled in.
        rig.AddAsset("Settings/Build.json", fmt::format(R"({{"remoteConfigUrl": "{}"}})", server.Url("/values")));
        rig.AddAsset("Configuration/Logging Configuration.json", "{}");
        rig.App().Launch(Register);
        rig.Get<IEnvironmentService>().Init();
        rig.Get<IAnalyticRegistrator>().RegisterService(rig.Get<JsonAnalyticFactory>().GetAnalyticService());
        rig.Get<IAnalyticRegistrator>().RegisterService(rig.Get<FlatAnalyticFactory>().GetAnalyticService());
        rig.Get<IAnalyticService>().Init();
    }

    /// The latest event of each client, as its name and its parameters.
    std::string LastJsonEvent()
    {
        Engine::Json event = LastLine(Services::JsonAnalyticsClient::FileName);
        return event["event"].AsString() + ": " + event["parameters"].AsString();
    }

    std::string LastFlatEvent()
    {
        Engine::Json event = LastLine(Services::FlatAnalyticsClient::FileName);
        std::string text = event["event"].AsString() + ":";
        // Parameters are read by position: the value of the first member is the name and that of
        // the second is the value. A name of level with the number 3 adds " level=3"; Dump keeps
        // the quotes around a string value.
        for (const Engine::Json& parameter : event["parameters"].AsArray())
            text += " " + parameter.AsObject()[0].second.AsString() + "=" + parameter.AsObject()[1].second.Dump();
        return text;
    }

    std::string WholeLog() const { return fmt::format("{}", fmt::join(rig.lines, "\n")); }

    // The order of these three members matters: web needs the server's certificate file, and the
    // rig's settings take the address of web. Destruction runs the other way, so the rig goes
    // before the client it points to.
    Testing::HttpsServer server;
    Engine::CurlWebClient web{server.CertificateFile()};
    Testing::Rig rig{[this](Engine::ApplicationSettings& settings) { settings.web = &web; }};

private:
    static void Register(Engine::ScopeBuilder& builder)
    {
        Services::RegisterOutsideServices(builder, Services::RegisterHouseAdsAndAnalytics);
        builder.Singleton<DefaultLoggingConfiguration>();
        builder.Singleton<ConsoleLoggingService, ILoggingService>();
        builder.Singleton<CoroutineService, ICoroutineService>();
        // The explicit auto& hands out the component that lives on the spawned object; plain
        // deduction would return by value.
        builder.Provided<ApplicationPauseHandler>([](Engine::Scope & scope) -> auto& {
            const auto& spawner = scope.Resolve<Engine::Spawner>();
            return spawner.Add<ApplicationPauseHandler>(spawner.Create("Pause"));
        });
        builder.Singleton<TimeService, ITimeService>();
        builder.Singleton<PreferencesSavingService, ISavingService>();
        builder.Singleton<DeviceEnvironmentService, IEnvironmentService>();
        builder.Singleton<AdsModel>();
        builder.Singleton<FlatAnalyticFactory>();
        builder.Singleton<JsonAnalyticFactory>();
        // One singleton stands behind both interfaces, so clients registered through the one are
        // started and used through the other.
        builder.Singleton<GroupAnalyticService, IAnalyticService, IAnalyticRegistrator>();
        builder.Singleton<RemoteCloudService, ICloudService>();
    }

    Engine::Json LastLine(const std::string& file)
    {
        // value() throws if the file does not exist, so the client must have written an event
        // first. getline yields no extra empty line after a final newline, so last ends up holding
        // the last record.
        std::istringstream lines(rig.Get<Engine::IStorage>().Read(file).value());
        std::string last;
        for (std::string line; std::getline(lines, line);)
            last = line;
        return Engine::Json::Parse(last);
    }
};

} // namespace Korvane
