/*
 * Loads remote values once at start-up and answers reads from them afterwards. Init starts a
 * routine that waits for the fetch callbacks, activates the values and, when the cloud switch is
 * on, downloads each linked document into a map as text. The plain getters ask the remote values
 * directly, while ReadDocument parses the stored text anew on each call. Both depend on one flag
 * that is raised after the last download, so reads made earlier fall back to their defaults.
 */
#include "framework/Cloud/RemoteCloudService.h"

#include "engine/Scene/Routine.h"
#include "framework/Cloud/CloudKeys.h"
#include "framework/Cloud/Masking.h"

#include <algorithm>
#include <cmath>

namespace Korvane
{

using namespace Engine;

namespace
{

constexpr float FetchThrottleInterval = 10;

// Drops the three-byte UTF-8 mark that may open a document, since it is not part of the JSON;
// other text comes back whole.
std::string WithoutByteOrderMark(const std::string& text)
{
    constexpr std::string_view Mark = "\xEF\xBB\xBF";
    return text.substr(text.starts_with(Mark) ? Mark.size() : 0);
}

// Counts code points, not bytes. UTF-8 continuation bytes have the form 10xxxxxx and are left out:
// of the pair C3 A9, C3 & C0 gives C0 and counts, A9 & C0 gives 80 and does not.
auto CharacterCount(std::string_view utf8)
{
    return std::count_if(utf8.begin(), utf8.end(), [](char byte) { return (byte & 0xC0) != 0x80; });
}

} // namespace

RemoteCloudService::RemoteCloudService(ICoroutineService& coroutineService, ILoggingService& loggingService,
                                       IAnalyticService& analyticService, Services::IRemoteValues& remote,
                                       const Services::BuildSettings& build, IWebClient& web, Assets& assets,
                                       const Time& time)
    : _coroutineService(coroutineService),
      _log(loggingService, "REMOTE CLOUD SERVICE"),
      _analyticService(analyticService),
      _remote(remote),
      _build(build),
      _web(web),
      _assets(assets),
      _time(time)
{
}

void RemoteCloudService::Init()
{
    _initializationStartTime = _time.realNow;
    _routine = _coroutineService.StartCoroutine(InitRoutine());
}

bool RemoteCloudService::Get(const std::string& key, bool defaultValue) const
{
    return _dataDownloaded ? _remote.GetBool(key, defaultValue) : defaultValue;
}

std::string RemoteCloudService::Get(const std::string& key, const std::string& defaultValue) const
{
    return _dataDownloaded ? _remote.GetString(key, defaultValue) : defaultValue;
}

float RemoteCloudService::Get(const std::string& key, float defaultValue) const
{
    // Widening a float to double is exact, so the default survives the trip through the other
    // overload unchanged.
    return static_cast<float>(Get(key, static_cast<double>(defaultValue)));
}

int RemoteCloudService::Get(const std::string& key, int defaultValue) const
{
    return _dataDownloaded ? static_cast<int>(_remote.GetInteger(key, defaultValue)) : defaultValue;
}

double RemoteCloudService::Get(const std::string& key, double defaultValue) const
{
    return _dataDownloaded ? _remote.GetDouble(key, defaultValue) : defaultValue;
}

void RemoteCloudService::ReadDocument(const std::string& key, const DocumentReader& read)
{
    const auto document = _keyDataMap.find(key);
    // The map fills while the downloads are still running, so finding an entry is not enough: the
    // flag keeps a half-loaded set from being read.
    if (!_dataDownloaded || document == _keyDataMap.end())
        return;
    // An exception from the parser or from the reader ends here. The typed Get then finds its
    // optional still empty and returns the default, so one bad document affects its own key alone.
    try
    {
        const Json json = Json::Parse(document->second);
        if (!json.IsObject())
            throw JsonError("expected an object");
        read(json, {.file = key, .assets = &_assets, .ignoreUnknownKeys = true});
    }
    catch (const std::exception& error)
    {
        _log.LogError("Refused the document {}: {}", key, MaskSecrets(error.what()));
    }
}

Routine RemoteCloudService::InitRoutine()
{
    _log.Log("Initializing");
    _remote.Initialize({.clientId = _build.remoteClientId, .throttleInterval = FetchThrottleInterval});
    const Subscription fetch = _remote.Fetch([this] { OnRemoteActivated(); },
                                             [this](Services::FetchError error) { OnRemoteActivateError(error); });
    // Checks once a frame until one of the two callbacks has left its mark.
    while (!_activated && !_error)
        co_await NextFrame();

    if (_activated)
    {
        _log.Log("Activated");
        co_await LoadRoutine();
    }
    else if (*_error == Services::FetchError::IdentifiersNull)
        _log.Log("Remote configuration is off: no address is set, so the shipped configuration stands");
    else
        _log.Log("Error through activate: {}", NameOf(*_error));
    _inited = true;
}

Routine RemoteCloudService::LoadRoutine()
{
    const std::vector<std::string> keys = _remote.Keys();
    _log.Log("Keys count: {}", keys.size());
    // A missing switch counts as off. Nothing is downloaded then and the flag stays down, so even
    // plain values that were fetched are not served.
    if (_remote.GetBool(CloudKeys::CloudEnabled, false))
    {
        for (const std::string& key : keys)
        {
            const std::string value = _remote.GetString(key, "");
            _log.Log("Key: {}. Value: {}", key, MaskSecrets(value));
            // Only a value that starts this way is followed as a link; anything else, plain http
            // included, stays a value for the getters.
            if (value.starts_with("https://"))
                co_await Download(key, value);
        }
        _log.Log("Data downloaded");
        // Raised even when some downloads failed: those keys have no entry in the map and keep
        // their defaults, while the rest take effect.
        _dataDownloaded = true;
    }
    else
        _log.Log("Cloud disabled");
    // Sent with the switch off as well, so this outcome tells that the values were fetched, not
    // that documents were loaded.
    ReportInitialization("Success", nullptr);
}

// The strings are taken by value so that the coroutine owns them while it is suspended between
// frames.
Routine RemoteCloudService::Download(std::string key, std::string link)
{
    _log.Log("Load started. Key: {}. Link: {}", key, MaskSecrets(link));
    std::optional<WebResponse> response;
    const Subscription request = _web.Send({link}, [&](const WebResponse& answer) { response = answer; });
    while (!response)
        co_await NextFrame();

    if (!response->Succeeded())
    {
        _log.LogError("Error while downloading from: {}\nError:{}", MaskSecrets(link), response->error);
        co_return;
    }
    const std::string& text = _keyDataMap[key] = WithoutByteOrderMark(response->body);
    _log.Log("Load ended. Key: {}. Value length: {}\n\n{}\n\n", key, CharacterCount(text), MaskSecrets(text));
}

void RemoteCloudService::OnRemoteActivated()
{
    // Must come before the flag, because the waiting routine starts reading the values as soon as
    // it sees it.
    _remote.Activate();
    _activated = true;
}

void RemoteCloudService::OnRemoteActivateError(Services::FetchError error)
{
    _error = error;
    ReportInitialization("Failed", AnalyticParameters{{std::string(NameOf(error)), nullptr}});
}

void RemoteCloudService::ReportInitialization(const char* outcome, Json details)
{
    // In steps of two seconds, so that the reports fall into few groups.
    const int seconds = static_cast<int>(std::ceil(_time.realNow - _initializationStartTime)) / 2 * 2;
    _analyticService.SendDesignEvent(
        "Initialization Cloud", AnalyticParameters{{outcome, std::move(details)}, {"Initialization Time", seconds}});
}

} // namespace Korvane
