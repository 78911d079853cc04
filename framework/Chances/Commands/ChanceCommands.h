/*
 * Requests to show chances; the roulette's carries no data.
 */
#pragma once

#include "framework/Skins/Data/Rarity.h"

namespace Engine
{
class Fields;
}

namespace Korvane
{

struct ShowRouletteChancesCommand
{
    void Describe(Engine::Fields&) {}
};

struct ShowParkourSkinChancesCommand
{
    // The type is qualified because the field has the same name.
    Korvane::Rarity Rarity = Korvane::Rarity::COMMON;

    void Describe(Engine::Fields& fields);
};

} // namespace Korvane
