#pragma once

#include "framework/DailyBonus/Data/DailyBonusConfiguration.h"

namespace Korvane
{

/// A week of bonuses, one for each calendar day on which the game is played. Missed days lose nothing.
class IDailyBonusService
{
public:
    virtual ~IDailyBonusService() = default;

    virtual void Init() = 0;
    virtual bool IsDailyBonusAvailable() const = 0;
    /// From 1: the day that can be claimed now, or else the one claimed last, which is 0 in a new week.
    virtual int GetCurrentBonusDay() const = 0;
    /// None for a day that the week does not have.
    virtual const DailyBonus* GetBonusByDay(int day) const = 0;
    virtual void OnCurrentBonusClaimed() = 0;
};

} // namespace Korvane
