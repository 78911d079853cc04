#pragma once

#include "engine/Core/Fields.h"
#include "framework/Saving/ISavingService.h"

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
};

} // namespace Korvane
