/*
 * Loads a JSON object of texts into a map once, serves reads and changes from that map, and writes
 * the whole map back on a flush. When the load fails, the map stays empty and a flag makes the
 * flush rename the old file first. Writing and clearing the change mark come only after that, so a
 * failed rename leaves both the old file and the pending changes for the next flush.
 */
#include "engine/Device/Preferences.h"

#include "engine/Core/Fields.h"
#include "engine/Core/Log.h"
#include "engine/Device/IStorage.h"

#include <fmt/format.h>

namespace Engine
{
namespace
{

constexpr const char* FileName = "preferences.json";

} // namespace

Preferences::Preferences(IStorage& storage, const Log& log) : _storage(storage), _log(log)
{
    try
    {
        if (const std::optional<std::string> text = _storage.Read(FileName))
            _values = FromJson<decltype(_values)>(Json::Parse(*text), {.file = FileName});
    }
    catch (const std::runtime_error& error)
    {
        _log.Warning(fmt::format("The preferences cannot be read: {}", error.what()));
        _isDamagedFileInPlace = true;
        // Nothing has changed yet, so this flush only renames the damaged file; if that fails, the
        // flag stays set.
        Flush();
    }
}

std::string Preferences::GetString(std::string_view key) const
{
    const auto found = _values.find(key);
    return found == _values.end() ? std::string() : found->second;
}

void Preferences::SetString(std::string_view key, std::string value)
{
    _values.insert_or_assign(std::string(key), std::move(value));
    _hasChanged = true;
}

void Preferences::Remove(std::string_view key)
{
    if (const auto found = _values.find(key); found != _values.end())
    {
        _values.erase(found);
        _hasChanged = true;
    }
}

std::vector<std::string> Preferences::KeysStartingWith(std::string_view prefix) const
{
    std::vector<std::string> keys;
    // The map is sorted, so the matching keys lie together and the first key without the prefix
    // ends the walk.
    for (auto found = _values.lower_bound(prefix); found != _values.end() && found->first.starts_with(prefix); ++found)
        keys.push_back(found->first);
    return keys;
}

bool Preferences::Flush()
{
    try
    {
        if (_isDamagedFileInPlace)
            KeepDamagedFile();
        if (_hasChanged)
            _storage.Replace(FileName, ToJson(_values).DumpIndented());
        _hasChanged = false;
        return true;
    }
    catch (const StorageError& error)
    {
        _log.Error(fmt::format("The preferences were not written: {}", error.what()));
        return false;
    }
}

void Preferences::KeepDamagedFile()
{
    if (_storage.Exists(FileName))
    {
        std::string name;
        // Takes the first free number: with `preferences.damaged-1.json` present, the name becomes
        // `preferences.damaged-2.json`.
        for (int number = 1; name.empty() || _storage.Exists(name); ++number)
            name = fmt::format("preferences.damaged-{}.json", number);
        _storage.Rename(FileName, name);
        _log.Warning(fmt::format("The unreadable preferences are kept as {}", name));
    }
    _isDamagedFileInPlace = false;
}

} // namespace Engine
