/*
 * Answers typed reads and writes from maps in memory, so that neither touches the preference
 * store. Load fills the maps and Save turns them into text. A value set before Load is lost,
 * because Load replaces the whole document.
 */
#pragma once

#include "engine/Device/Preferences.h"
#include "framework/Logging/ILoggingService.h"
#include "framework/Pause/ApplicationPauseHandler.h"
#include "framework/Saving/SaveData.h"
#include "framework/Time/ITimeService.h"
#include "services/BuildSettings.h"

namespace Korvane
{

/// Keeps the save document in memory, and as one JSON text in the preference store.
class PreferencesSavingService final : public ISavingService
{
public:
    // The services are held by reference and must outlive this object. Nothing is read or
    // subscribed to until Load.
    PreferencesSavingService(ILoggingService& loggingService, ApplicationPauseHandler& pauseHandler,
                             Engine::Preferences& preferences, ITimeService& timeService,
                             const Services::BuildSettings& build);

    const Engine::Signal<>& OnBeforeSave() const override { return _onBeforeSave; }

    void Load() override;
    void Save() override;
    void ResetSave() override;

    std::optional<int> TryGetInt(const std::string& key) const override { return Find(_data.intSaveDict, key); }
    std::optional<bool> TryGetBool(const std::string& key) const override { return Find(_data.boolSaveDict, key); }
    std::optional<float> TryGetFloat(const std::string& key) const override { return Find(_data.floatSaveDict, key); }
    std::optional<SavedString> TryGetString(const std::string& key) const override
    {
        return Find(_data.stringSaveDict, key);
    }
    std::optional<std::int64_t> TryGetLong(const std::string& key) const override
    {
        return Find(_data.longSaveDict, key);
    }

    void SetLong(const std::string& key, std::int64_t value) override { _data.longSaveDict[key] = value; }
    void SetInt(const std::string& key, int value) override { _data.intSaveDict[key] = value; }
    void SetBool(const std::string& key, bool value) override { _data.boolSaveDict[key] = value; }
    void SetFloat(const std::string& key, float value) override { _data.floatSaveDict[key] = value; }
    void SetString(const std::string& key, SavedString value) override { _data.stringSaveDict[key] = std::move(value); }

private:
    // None means that the key is absent. For strings the result is an optional inside an optional,
    // so a stored null comes back as a present value without text.
    template <class T>
    static std::optional<T> Find(const std::map<std::string, T>& values, const std::string& key)
    {
        const auto found = values.find(key);
        return found == values.end() ? std::optional<T>() : std::make_optional(found->second);
    }

    // None when there is no usable document at all. One with some unreadable values is still
    // returned, with the rest of its values.
    std::optional<SaveData> Parse(const std::string& text);
    void KeepAside(const std::string& text, std::string_view why);
    void LogLoaded(const std::string& text) const;
    void Store(std::string text);

    Logger _logger;
    ApplicationPauseHandler& _pauseHandler;
    Engine::Preferences& _preferences;
    ITimeService& _timeService;
    const Services::BuildSettings& _build;
    // Shared by the getters, the setters and Save. It also carries the members of a later version,
    // which are lost if it is rebuilt from the maps alone.
    SaveData _data;
    Engine::Signal<> _onBeforeSave;
    // Empty until Load. Declared last and so destroyed first, while the members that its callback
    // uses still exist.
    Engine::Subscription _onPaused;
};

} // namespace Korvane
