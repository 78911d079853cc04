/*
 * Holds the player's sensitivity as a reactive value, 0.5 at first, and ties it to its saved
 * variable in Start, so a read before that sees the default.
 */
#pragma once

#include "engine/Container/Lifecycle.h"
#include "framework/Saving/SavedVariables.h"

namespace Korvane
{

class GameSettingsModel final : public Engine::IStartable
{
public:
    explicit GameSettingsModel(ISavingService& savingService) : _saved(savingService) {}

    void Start() override { _saved.BindLevel("settings_sensitivity", Sensitivity); }

    /// How fast the camera turns, from 0 to 1.
    ReactiveVariable<float> Sensitivity{0.5f};

private:
    SavedVariables _saved;
};

} // namespace Korvane
