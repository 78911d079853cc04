/*
 * Turns a JSON document into save data and back without letting one bad value spoil the rest.
 * ReadSaveData sends each known member through a Reader, which stores what it can and notes a
 * repair for whatever it had to change or drop. Members with unknown names are set aside
 * untouched, and WriteSaveData adds them again after the known ones.
 */
#include "framework/Saving/SaveData.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Korvane
{
using namespace Engine;

namespace
{

/// A number of the kind `T`, with one beyond its range held at the end it passed. None for anything else.
template <class T>
std::optional<T> ReadNumber(const Json& value, bool& isHeld)
{
    using Limits = std::numeric_limits<T>;
    // A whole value passes for an integer type even when written as 5.0, but 5.5 is refused rather
    // than rounded.
    if (!value.IsNumber() ||
        (Limits::is_integer && !value.IsInteger() && std::trunc(value.AsNumber()) != value.AsNumber()))
        return std::nullopt;
    if (Limits::is_integer && value.IsInteger())
    {
        const std::int64_t whole = value.AsInteger();
        isHeld = whole < Limits::lowest() || whole > Limits::max();
        // Compared and clamped in 64 bits, before the narrowing cast could change the value:
        // 3000000000 read as an int becomes 2147483647.
        return static_cast<T>(std::clamp<std::int64_t>(whole, Limits::lowest(), Limits::max()));
    }
    // Beyond every 64-bit whole number, or beyond the largest float.
    const double number = value.AsNumber();
    isHeld = number < static_cast<double>(Limits::lowest()) || number > static_cast<double>(Limits::max());
    // For a float, 1e39 becomes the largest float and -1e39 the lowest.
    if (isHeld)
        return number < 0 ? Limits::lowest() : Limits::max();
    return static_cast<T>(number);
}

template <class T>
std::optional<T> ReadValue(const Json& value, bool& isHeld)
{
    // Only true and false count. A stored 0 or 1 is left out, not converted.
    if constexpr (std::is_same_v<T, bool>)
        return value.IsBool() ? std::optional(value.AsBool()) : std::nullopt;
    else if constexpr (std::is_same_v<T, SavedString>)
    {
        // The outer optional is filled and the inner one is empty, so a stored null counts as read
        // and not as a failure.
        if (value.IsNull())
            return std::make_optional<SavedString>();
        return value.IsString() ? std::make_optional<SavedString>(value.AsString()) : std::nullopt;
    }
    else
        return ReadNumber<T>(value, isHeld);
}

// Collects the repairs of one document across all its members, so that the caller can report them
// together.
class Reader
{
public:
    /// False when the value is left out.
    template <class T>
    bool Read(const Json& value, std::string path, T& target)
    {
        bool isHeld = false;
        const std::optional<T> read = ReadValue<T>(value, isHeld);
        // On failure the target keeps what it had, which for the timestamp and version is their
        // default.
        if (read)
            target = *read;
        // A held value is noted with what it became, and a dropped one with none. Parse chooses
        // its log message by that difference.
        if (!read || isHeld)
            _repairs.push_back({std::move(path), read ? std::optional(ToJson(*read)) : std::nullopt});
        return read.has_value();
    }

    template <class T>
    void ReadMap(const Json& source, const std::string& name, std::map<std::string, T>& map)
    {
        // A null map is read as an empty one, without a repair.
        if (source.IsNull())
            return;
        if (!source.IsObject())
        {
            // One repair stands for the whole map, which stays empty.
            _repairs.push_back({name, std::nullopt});
            return;
        }
        for (const auto& [key, value] : source.AsObject())
        {
            // Only values that were read get an entry, so a dropped key looks absent to the
            // getters. If a key comes twice, the later readable value wins.
            if (T read{}; Read(value, name + "/" + key, read))
                map.insert_or_assign(key, read);
        }
    }

    std::vector<SaveRepair> Take() { return std::move(_repairs); }

private:
    std::vector<SaveRepair> _repairs;
};

} // namespace

SaveReading ReadSaveData(const Json& document)
{
    SaveReading reading;
    SaveData& data = reading.data;
    Reader reader;
    for (const auto& [name, value] : document.AsObject())
    {
        // These names must match those in SaveData::Describe. A field added only there would have
        // its stored value land in laterMembers, and WriteSaveData would then put that old value
        // over the current one.
        if (name == "timestamp")
            reader.Read(value, name, data.timestamp);
        else if (name == "version")
            reader.Read(value, name, data.version);
        else if (name == "intSaveDict")
            reader.ReadMap(value, name, data.intSaveDict);
        else if (name == "boolSaveDict")
            reader.ReadMap(value, name, data.boolSaveDict);
        else if (name == "floatSaveDict")
            reader.ReadMap(value, name, data.floatSaveDict);
        else if (name == "stringSaveDict")
            reader.ReadMap(value, name, data.stringSaveDict);
        else if (name == "longSaveDict")
            reader.ReadMap(value, name, data.longSaveDict);
        else
            data.laterMembers.emplace_back(name, value);
    }
    reading.repairs = reader.Take();
    return reading;
}

Json WriteSaveData(const SaveData& data)
{
    Json document = ToJson(data);
    // Added last, so that they follow our own members. ReadSaveData puts only names it does not
    // know here, so none of ours is replaced.
    for (const auto& [name, value] : data.laterMembers)
        document[name] = value;
    return document;
}

} // namespace Korvane
