#pragma once

#include "engine/Core/Fields.h"
#include "framework/Saving/ISavingService.h"

#include <vector>

namespace Korvane
{

/// The save document.
struct SaveData
{
    void Describe(Engine::Fields& fields)
    {
        fields("timestamp", timestamp)("version", version);
        fields("intSaveDict", intSaveDict)("boolSaveDict", boolSaveDict)("floatSaveDict", floatSaveDict);
        fields("stringSaveDict", stringSaveDict)("longSaveDict", longSaveDict);
    }

    /// The local time of the last save in ticks, and the version that made it.
    std::int64_t timestamp = 0;
    SavedString version;

    std::map<std::string, int> intSaveDict;
    std::map<std::string, bool> boolSaveDict;
    std::map<std::string, float> floatSaveDict;
    std::map<std::string, SavedString> stringSaveDict;
    std::map<std::string, std::int64_t> longSaveDict;

    /// Members that a later version wrote, written back as they came, after ours.
    Engine::Json::Object laterMembers;
};

/// What became of one value of a stored document that could not be taken as it stood.
struct SaveRepair
{
    /// Such as `intSaveDict/coins`.
    std::string path;
    /// The value it now holds, or none when it was left out.
    std::optional<Engine::Json> heldAt;
};

/// A stored document, read value by value.
struct SaveReading
{
    SaveData data;
    std::vector<SaveRepair> repairs;
};

/// Takes every value that can be read, holds a number beyond its type's range at the nearest end, and leaves out only
/// what cannot be read at all. Throws `Engine::JsonError` when the document is not an object.
SaveReading ReadSaveData(const Engine::Json& document);

Engine::Json WriteSaveData(const SaveData& data);

} // namespace Korvane
