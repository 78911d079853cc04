/*
 * Holds one reactive volume per sound channel and, in Start, binds the music and effects levels to
 * saved values.
 */
#pragma once

#include "engine/Container/Lifecycle.h"
#include "engine/Core/EnumName.h"
#include "framework/Saving/SavedVariables.h"

namespace Korvane
{

enum class SoundType
{
    SFX,
    MUSIC,
    UI
};

// The unnamed parameter only selects the overload by its type.
constexpr auto EnumNames(SoundType)
{
    return std::to_array<Engine::EnumName<SoundType>>(
        {{SoundType::SFX, "SFX"}, {SoundType::MUSIC, "MUSIC"}, {SoundType::UI, "UI"}});
}

class SoundModel final : public Engine::IStartable
{
public:
    explicit SoundModel(ISavingService& savingService) : _saved(savingService)
    {
        // Each listed channel starts at half volume. The entries made here let at() succeed in
        // Start, so a new SoundType must also be listed in EnumNames.
        for (const auto& type : EnumNames(SoundType()))
            VolumeMap.try_emplace(type.value, 0.5f);
    }

    void Start() override
    {
        _saved.BindLevel("MUSIC", VolumeMap.at(SoundType::MUSIC));
        _saved.BindLevel("SFX", VolumeMap.at(SoundType::SFX));
    }

    /// From 0 to 1. That of `UI` is not saved.
    std::map<SoundType, ReactiveVariable<float>> VolumeMap;

private:
    SavedVariables _saved;
};

} // namespace Korvane
