#pragma once

#include "engine/Core/EnumName.h"

namespace Engine
{
class Localization;
}

namespace Korvane
{

enum class TimerFormat
{
    HH_MM_SS,
    HHh_MMmin,
    MM_SS,
    MMmin_SSs
};

constexpr auto EnumNames(TimerFormat)
{
    return std::to_array<Engine::EnumName<TimerFormat>>({{TimerFormat::HH_MM_SS, "HH_MM_SS"},
                                                         {TimerFormat::HHh_MMmin, "HHh_MMmin"},
                                                         {TimerFormat::MM_SS, "MM_SS"},
                                                         {TimerFormat::MMmin_SSs, "MMmin_SSs"}});
}

namespace TimeUtils
{

/// Rounded up, so that a timer reads zero only once it has run out.
std::int64_t WholeSeconds(float time);

/// The formats without hours drop them.
std::string ConvertTimeToString(float time, TimerFormat format, const Engine::Localization& localization);

} // namespace TimeUtils

} // namespace Korvane
