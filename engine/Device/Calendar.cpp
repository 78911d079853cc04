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

} // namespace Engine
