#pragma once

#include "framework/Skins/Data/Rarity.h"

#include <string>

namespace Engine
{
class Fields;
}

namespace Korvane
{

struct UnlockSkinCommand
{
    std::string SkinId;
    bool ShowReceivedSkin = false;
    /// Who gives it, for analytics.
    std::string Unlocker;

    void Describe(Engine::Fields& fields);
};

/// Unlocks one locked skin of the rarity, and shows it.
struct UnlockRandomSkinCommand
{
    Korvane::Rarity Rarity = Korvane::Rarity::COMMON;

    void Describe(Engine::Fields& fields);
};

} // namespace Korvane
