#pragma once

namespace Korvane
{

struct DailyBonus;

/// Opens the daily bonus screen if a bonus is waiting, and tells whether one is.
struct ShowDailyBonusCommand
{
};

struct ClaimDailyBonusCommand
{
    const Korvane::DailyBonus& DailyBonus;
};

} // namespace Korvane
