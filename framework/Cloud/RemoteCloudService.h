/*
 * Declares the cloud service and the state that its start-up routines share with its reads. The
 * fetch callbacks set either the activation flag or the error, which releases the waiting routine;
 * the load then fills the document map and raises the download flag. The reads look only at that
 * last flag, so being inited does not by itself mean that remote data is in use.
 */
#pragma once

#include "engine/Core/Time.h"
#include "engine/Device/IWebClient.h"
#include "framework/Analytics/IAnalyticService.h"
#include "framework/Cloud/ICloudService.h"
#include "framework/Infrastructure/ICoroutineService.h"
#include "framework/Logging/ILoggingService.h"
#include "services/BuildSettings.h"
#include "services/Remote/IRemoteValues.h"

namespace Engine
{
class Assets;
}

namespace Korvane
{

/// Fetches the remote values at start-up and then, one at a time, the documents that they link to. Nothing is kept
/// between launches.
class RemoteCloudService final : public ICloudService
{
public:
    // All the dependencies but the logger are kept as references and have to outlive the service;
    // the start-up routine goes on using them in later frames.
    RemoteCloudService(ICoroutineService& coroutineService, ILoggingService& loggingService,
                       IAnalyticService& analyticService, Services::IRemoteValues& remote,
                       const Services::BuildSettings& build, Engine::IWebClient& web, Engine::Assets& assets,
                       const Engine::Time& time);

    bool Inited() const override { return _inited; }
    void Init() override;

    using ICloudService::Get;
    bool Get(const std::string& key, bool defaultValue) const override;
    std::string Get(const std::string& key, const std::string& defaultValue) const override;
    float Get(const std::string& key, float defaultValue) const override;
    int Get(const std::string& key, int defaultValue) const override;
    double Get(const std::string& key, double defaultValue) const override;

private:
    // Reached through the typed Get of the base class, which supplies the reader that builds the
    // record.
    void ReadDocument(const std::string& key, const DocumentReader& read) override;

    Engine::Routine InitRoutine();
    Engine::Routine LoadRoutine();
    Engine::Routine Download(std::string key, std::string link);
    void OnRemoteActivated();
    void OnRemoteActivateError(Services::FetchError error);
    void ReportInitialization(const char* outcome, Engine::Json details);

    ICoroutineService& _coroutineService;
    Logger _log;
    IAnalyticService& _analyticService;
    Services::IRemoteValues& _remote;
    const Services::BuildSettings& _build;
    Engine::IWebClient& _web;
    Engine::Assets& _assets;
    const Engine::Time& _time;

    // The text of each downloaded document by its remote key, stored without a byte order mark and
    // not yet checked to be JSON.
    std::map<std::string, std::string> _keyDataMap;
    bool _activated = false;
    // Set at the end of the start-up routine on success, on a failed fetch and with the switch off
    // alike.
    bool _inited = false;
    /// Until the load has run with the switch on, every read gives its default.
    bool _dataDownloaded = false;
    // Empty unless the fetch failed.
    std::optional<Services::FetchError> _error;
    // Real time at the call of Init, from which the reported duration is measured.
    double _initializationStartTime = 0;
    Engine::Subscription _routine;
};

} // namespace Korvane
