#pragma once

#include "engine/Core/EnumName.h"

namespace Korvane
{

/// Its names are also localization terms and search tags.
enum class Rarity
{
    COMMON = 1,
    RARE,
    EPIC,
    LEGENDARY
};

constexpr auto EnumNames(Rarity)
{
    return std::to_array<Engine::EnumName<Rarity>>(
        {{Rarity::COMMON, "COMMON"}, {Rarity::RARE, "RARE"}, {Rarity::EPIC, "EPIC"}, {Rarity::LEGENDARY, "LEGENDARY"}});
}

} // namespace Korvane
