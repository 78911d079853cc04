/*
 * Converts between calendar dates and a single count of ticks. Whole days go through
 * `std::chrono`, and the time of day is plain arithmetic on the remainder.
 */
#include "engine/Device/DateTime.h"

#include <fmt/format.h>

#include <chrono>

namespace Engine
{
namespace
{

constexpr std::chrono::sys_days FirstDay = std::chrono::year(1) / 1 / 1;

std::chrono::year_month_day DateOf(std::int64_t ticks)
{
    // Ticks are clamped to zero or more, so the division rounds down to the day's start.
    return FirstDay + std::chrono::days(ticks / DateTime::TicksPerDay);
}

std::int64_t DaysBefore(int year, int month, int day)
{
    return (std::chrono::sys_days(std::chrono::year(year) / month / day) - FirstDay).count();
}

} // namespace

// 0001-01-02 01:00 becomes one day plus 3600 seconds of ticks. The delegated constructor clamps
// the sum.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
    : DateTime(DaysBefore(year, month, day) * TicksPerDay + ((hour * 60 + minute) * 60 + second) * TicksPerSecond)
{
}

int DateTime::Year() const
{
    return static_cast<int>(DateOf(_ticks).year());
}

int DateTime::Month() const
{
    // A `std::chrono::month` converts only to `unsigned`, hence two casts.
    return static_cast<int>(static_cast<unsigned>(DateOf(_ticks).month()));
}

int DateTime::Day() const
{
    return static_cast<int>(static_cast<unsigned>(DateOf(_ticks).day()));
}

std::string DateTime::ToString() const
{
    const std::int64_t seconds = _ticks % TicksPerDay / TicksPerSecond;
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", Year(), Month(), Day(), seconds / 3600, seconds / 60 % 60,
                       seconds % 60);
}

} // namespace Engine
