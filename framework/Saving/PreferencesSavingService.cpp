/*
 * Loads the save text from the preferences into one document in memory, and writes that whole
 * document back on each save. Load parses the text, repairs what it can and only then starts
 * saving on pause. Text that fails or needs repair is first copied under a numbered key, because a
 * later save replaces it. Values that the models set reach the store only through Save, which
 * first lets them bring their state up to date.
 */
#include "framework/Saving/PreferencesSavingService.h"

#include <algorithm>
#include <charconv>

namespace Korvane
{
using namespace Engine;

namespace
{

constexpr std::string_view SaveKey = "SaveData";
/// Followed by a serial number of six digits, so that the keys sort from the oldest copy to the newest.
constexpr std::string_view KeptCopyPrefix = "SaveData.damaged-";
/// The first copy ever kept and the newest of the others: the player's original, and the latest that went wrong.
constexpr std::size_t KeptCopiesAtMost = 8;

// The key must start with the prefix. An ending of 000012 gives 12, and one that does not begin
// with a number leaves 0.
int SerialOf(std::string_view key)
{
    key.remove_prefix(KeptCopyPrefix.size());
    int serial = 0;
    std::from_chars(key.data(), key.data() + key.size(), serial);
    return serial;
}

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

    // Subscribed last, so that a pause cannot write the still empty document over the stored one.
    _onPaused = _pauseHandler.OnApplicationPaused.Subscribe([this] { Save(); });
}

void PreferencesSavingService::Save()
{
    _logger.Log("Saving...");
    // Listeners may set values here, so this comes before the document is turned into text. A
    // value set later waits for the next save.
    _onBeforeSave.Emit();
    _data.timestamp = _timeService.GetTime().Ticks();
    _data.version = _build.version;
    Store(WriteSaveData(_data).Dump());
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
        const Json document = Json::Parse(text);
        // A JSON null counts as no save, and no copy of it is kept.
        if (document.IsNull())
            return std::nullopt;
        SaveReading reading = ReadSaveData(document);
        // The text is kept as it was, because the next save writes the repaired values: a stored
        // int of 3000000000 would go back as 2147483647.
        if (!reading.repairs.empty())
            KeepAside(text, "has values that cannot be read");
        for (const SaveRepair& repair : reading.repairs)
            if (repair.heldAt)
                _logger.LogWarning("The saved {0} is out of range and is held at {1}", repair.path,
                                   repair.heldAt->Dump());
            else
                _logger.LogWarning("The saved {0} cannot be read and is left out", repair.path);
        return std::move(reading.data);
    }
    catch (const JsonError& error)
    {
        // Also reached by valid JSON that is not an object, such as a list, which ReadSaveData
        // refuses.
        KeepAside(text, fmt::format("cannot be read: {}", error.what()));
        return std::nullopt;
    }
}

void PreferencesSavingService::KeepAside(const std::string& text, std::string_view why)
{
    // The next save overwrites what may be the player's only copy. A copy once kept is never written over.
    std::vector<std::string> kept = _preferences.KeysStartingWith(KeptCopyPrefix);
    // The same bad text may still be stored at the next launch, and must not fill the copies with
    // duplicates. Only the newest copy is compared.
    if (!kept.empty() && _preferences.GetString(kept.back()) == text)
        return;
    std::string key;
    // Starts one past the newest, so 000004 is followed by 000005. It moves on while a key is
    // taken, which can happen when the newest key ends in no number and counting restarts at 1.
    for (int serial = kept.empty() ? 1 : SerialOf(kept.back()) + 1;
         key.empty() || std::count(kept.begin(), kept.end(), key); ++serial)
        key = fmt::format("{}{:06}", KeptCopyPrefix, serial);
    _preferences.SetString(key, text);
    _logger.LogWarning("The save {0}, and is kept as {1}", why, key);

    kept.push_back(key);
    std::sort(kept.begin(), kept.end());
    while (kept.size() > KeptCopiesAtMost)
    {
        // Index 0 is the first copy and stays. With 000001 to 000008 kept, adding 000009 removes
        // 000002.
        _preferences.Remove(kept[1]);
        kept.erase(kept.begin() + 1);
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
    // A failed write is only logged. The document stays in memory, and the next save writes it
    // whole again.
    if (!_preferences.Flush())
        _logger.LogError("The save could not be written");
}

} // namespace Korvane
