/*
 * Turns seconds into timer text: the time is first rounded up to whole seconds, then split into
 * parts, with unit names taken from the localization.
 */
#include "framework/Time/TimeUtils.h"

#include "engine/Localization/Localization.h"

#include <fmt/format.h>

namespace Korvane
{
using namespace Engine;

std::int64_t TimeUtils::WholeSeconds(float time)
{
    // The clamp turns negative times into 0 and keeps large ones within the integer's range. So
    // 0.2 gives 1 and -3 gives 0.
    return static_cast<std::int64_t>(std::ceil(std::clamp(time, 0.0f, 1e15f)));
}

std::string TimeUtils::ConvertTimeToString(float time, TimerFormat format, const Localization& localization)
{
    const std::int64_t total = WholeSeconds(time);
    // Hours do not wrap at 24: 3725 seconds give 01:02:05, and 90000 give 25:00:00.
    const std::int64_t hours = total / 3600;
    const std::int64_t minutes = total / 60 % 60;
    const std::int64_t seconds = total % 60;
    const auto term = [&](std::string_view name) { return localization.Translate(name); };
    switch (format)
    {
    case TimerFormat::HH_MM_SS:
        return fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
    case TimerFormat::HHh_MMmin:
        return fmt::format("{:02}{} {:02}{}", hours, term("Timer/h"), minutes, term("Timer/min"));
    case TimerFormat::MM_SS:
        return fmt::format("{:02}:{:02}", minutes, seconds);
    case TimerFormat::MMmin_SSs:
        return fmt::format("{:02}{} {:02}{}", minutes, term("Timer/min"), seconds, term("Timer/s"));
    }
    // Reached only by a value outside the named formats.
    return "ERROR";
}

} // namespace Korvane
