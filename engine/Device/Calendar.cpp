#include "engine/Device/Calendar.h"

#include <ctime>

namespace Engine
{

DateTime SystemCalendar::Now() const
{
    std::timespec now{};
    std::timespec_get(&now, TIME_UTC);
    std::tm local{};
    localtime_r(&now.tv_sec, &local);

    const DateTime second(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                          local.tm_sec);
    return DateTime(second.Ticks() + now.tv_nsec / 100);
}

namespace
{

/// Seconds since 1970 of a local time, whether summer time holds then or not.
std::time_t ToSystemTime(DateTime local)
{
    const std::int64_t seconds = local.Ticks() % DateTime::TicksPerDay / DateTime::TicksPerSecond;
    std::tm parts{};
    parts.tm_year = local.Year() - 1900;
    parts.tm_mon = local.Month() - 1;
    parts.tm_mday = local.Day();
    parts.tm_hour = static_cast<int>(seconds / 3600);
    parts.tm_min = static_cast<int>(seconds / 60 % 60);
    parts.tm_sec = static_cast<int>(seconds % 60);
    parts.tm_isdst = -1;
    return std::mktime(&parts);
}

} // namespace

double SecondsBetweenInZone(DateTime earlier, DateTime later)
{
    const std::time_t from = ToSystemTime(earlier);
    const std::time_t to = ToSystemTime(later);
    // A time that the zone cannot give is counted on the clock alone.
    if (from == -1 || to == -1)
        return later.SecondsSince(earlier);
    const double fractions =
        static_cast<double>(later.Ticks() % DateTime::TicksPerSecond - earlier.Ticks() % DateTime::TicksPerSecond) /
        DateTime::TicksPerSecond;
    return std::difftime(to, from) + fractions;
}

} // namespace Engine
