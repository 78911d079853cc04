#pragma once

#include "framework/Skins/Data/Rarity.h"

namespace Korvane
{

struct UnlockSkinCommand
{
    std::string SkinId;
    bool ShowReceivedSkin = false;
    /// Who gives it, for analytics.
    std::string Unlocker;

    void Describe(Engine::Fields& fields)
    {
        fields("SkinId", SkinId)("ShowReceivedSkin", ShowReceivedSkin)("Unlocker", Unlocker);
    }
};

/// Unlocks one locked skin of the rarity, and shows it.
struct UnlockRandomSkinCommand
{
    Korvane::Rarity Rarity = Korvane::Rarity::COMMON;

    void Describe(Engine::Fields& fields) { fields("Rarity", Rarity); }
};

} // namespace Korvane
