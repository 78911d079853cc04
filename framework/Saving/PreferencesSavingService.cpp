#include "framework/Saving/PreferencesSavingService.h"

namespace Korvane
{
using namespace Engine;

namespace
{

constexpr std::string_view SaveKey = "SaveData";
constexpr std::string_view DamagedSaveKey = "SaveData.damaged";

} // namespace

PreferencesSavingService::PreferencesSavingService(ILoggingService& loggingService,
                                                   ApplicationPauseHandler& pauseHandler, Preferences& preferences,
                                                   ITimeService& timeService, const Services::BuildSettings& build)
    : _logger(loggingService, "SAVE PROVIDER"),
      _pauseHandler(pauseHandler),
      _preferences(preferences),
      _timeService(timeService),
      _build(build)
{
}

void PreferencesSavingService::Load()
{
    const std::string text = _preferences.GetString(SaveKey);
    _logger.Log("Save string length: {0}", text.size());

    const std::optional<SaveData> stored = text.empty() ? std::nullopt : Parse(text);
    _data = stored.value_or(SaveData());
    if (stored)
        LogLoaded(text);
    else
        _logger.Log("Created new save data");

    _onPaused = _pauseHandler.OnApplicationPaused.Subscribe([this] { Save(); });
}

void PreferencesSavingService::Save()
{
    _logger.Log("Saving...");
    _onBeforeSave.Emit();
    _data.timestamp = _timeService.GetTime().Ticks();
    _data.version = _build.version;
    Store(ToJson(_data).Dump());
}

void PreferencesSavingService::ResetSave()
{
    _data = {};
    _onBeforeSave.Clear();
    Store("");
    _logger.Log("Save reseted");
}

std::optional<SaveData> PreferencesSavingService::Parse(const std::string& text)
{
    try
    {
        return FromJson<std::optional<SaveData>>(Json::Parse(text), {.file = SaveKey, .ignoreUnknownKeys = true});
    }
    catch (const std::runtime_error& error)
    {
        // The next save would overwrite what may be the player's only copy.
        _preferences.SetString(DamagedSaveKey, text);
        _logger.LogWarning("The save cannot be read and is kept as {0}: {1}", DamagedSaveKey, error.what());
        return std::nullopt;
    }
}

void PreferencesSavingService::LogLoaded(const std::string& text) const
{
    _logger.Log("Loaded from save. Version: {0}. Timestamp: {1}", _data.version.value_or(""),
                DateTime(_data.timestamp).ToString());
    _logger.Log("Save string:\n{0}", text);
    _logger.Log("String dict count: {0}", _data.stringSaveDict.size());
    _logger.Log("Int dict count: {0}", _data.intSaveDict.size());
    _logger.Log("Float dict count: {0}", _data.floatSaveDict.size());
    _logger.Log("Bool dict count: {0}", _data.boolSaveDict.size());
    _logger.Log("Long dict count: {0}", _data.longSaveDict.size());
}

void PreferencesSavingService::Store(std::string text)
{
    _preferences.SetString(SaveKey, std::move(text));
    if (!_preferences.Flush())
        _logger.LogError("The save could not be written");
}

} // namespace Korvane
