#pragma once

#include "engine/Device/Calendar.h"
#include "framework/Infrastructure/Configuration.h"

namespace Tamberlo
{
// The game reads neither of these.

struct DebugConfiguration : Korvane::IConfiguration
{
    void Describe(Engine::Fields&) {}
};

struct DebugTimeOverride
{
    void Describe(Engine::Fields& fields)
    {
        fields("year", year)("month", month)("day", day)("hour", hour)("minute", minute);
    }

    /// Leaves the time of day as it is.
    void SetToday(const Engine::ICalendar& calendar)
    {
        const Engine::DateTime today = calendar.Now();
        year = today.Year();
        month = today.Month();
        day = today.Day();
    }

    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
};

} // namespace Tamberlo
