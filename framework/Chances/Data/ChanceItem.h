#pragma once

#include "engine/Assets/Asset.h"
#include "framework/Skins/Data/Rarity.h"
#include "framework/UI/UIScreen.h"

namespace Engine
{
struct Sprite;
}

namespace Korvane
{

/// One thing that a random source can give.
struct ChanceItem
{
    Engine::Asset<Engine::Sprite> Icon;
    std::string AmountText;
    Korvane::Rarity Rarity = Korvane::Rarity::COMMON;
    /// Per cent.
    float Chance = 0;
};

struct UIChanceScreenArguments : IUIArguments
{
    std::vector<ChanceItem> Items;
};

} // namespace Korvane
