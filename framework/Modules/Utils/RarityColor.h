/*
 * Looks up a rarity's background colour in a fixed table.
 */
#pragma once

#include "engine/Core/Color.h"
#include "framework/Skins/Data/Rarity.h"

namespace Korvane::RarityColor
{

constexpr Engine::Color Background(Rarity rarity)
{
    constexpr Engine::Color Colors[] = {
        {0.9137256f, 0.2705882f, 0.4627451f}, {0.259f, 0.416f, 0.961f}, {0.569f, 0.259f, 0.961f}, {1, 0.871f, 0.247f}};
    // COMMON maps to index 0, so the table must keep the enum's order and cover its values.
    return Colors[static_cast<int>(rarity) - static_cast<int>(Rarity::COMMON)];
}

} // namespace Korvane::RarityColor
