#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

class IStorage;
class Log;

/// Texts by key that are kept between launches, as one JSON object in `preferences.json`. Changes stay in memory until
/// `Flush`.
class Preferences
{
public:
    /// Reads the file. One that cannot be read is kept under another name, and the store starts empty.
    Preferences(IStorage& storage, const Log& log);

    /// The empty text when there is no such key.
    std::string GetString(std::string_view key) const;
    void SetString(std::string_view key, std::string value);
    void Remove(std::string_view key);
    /// In the order of their texts.
    std::vector<std::string> KeysStartingWith(std::string_view prefix) const;

    /// Writes the file when anything has changed. A failure is logged and returns false, and the next flush tries
    /// again.
    bool Flush();

private:
    void KeepDamagedFile();

    IStorage& _storage;
    const Log& _log;
    std::map<std::string, std::string, std::less<>> _values;
    bool _hasChanged = false;
    /// While the file that could not be read still has its name, nothing may be written.
    bool _isDamagedFileInPlace = false;
};

} // namespace Engine
