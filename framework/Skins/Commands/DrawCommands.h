#pragma once

#include "engine/Core/Fields.h"
#include "framework/Skins/Data/Skin.h"

#include <functional>

// Both call back before they return, and fail without a call when there is nothing to draw.
namespace Korvane
{

/// Draws a locked skin that has a price, and is no glider, for a shop stand.
struct GenerateParkourLockedMeshSkinCommand
{
    Korvane::Rarity Rarity = Korvane::Rarity::COMMON;
    std::function<void(Skin&)> OnSkinGenerated;

    void Describe(Engine::Fields& fields) { fields("Rarity", Rarity); }
};

/// Draws a locked skin by its rent weight.
struct GenerateRandomSkinForRentCommand
{
    std::function<void(Skin&)> OnSkinGenerated;
};

} // namespace Korvane
