/*
 * Turns times and large counts into short text, and a multiplier into a percentage gain, by plain
 * arithmetic without shared state.
 */
#include "framework/Modules/Utils/MathUtils.h"

#include <fmt/format.h>

#include <cmath>

namespace Korvane
{

std::string MathUtils::ConvertFloatToStringTimer(float seconds)
{
    // The cast drops the fraction. Minutes do not roll over into hours: 3725 gives "62:05".
    const auto whole = static_cast<std::int64_t>(seconds);
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

std::string MathUtils::IdleRound(std::int64_t value)
{
    std::int64_t unit = 1'000'000'000'000;
    for (const char suffix : {'T', 'B', 'M', 'K'})
    {
        // The first digit after the point, cut and not rounded: for 1,550 in thousands, 550 / 100
        // is 5.
        const std::int64_t decimal = value % unit / (unit / 10);
        // A zero digit is left out, so 2,040 gives "2K".
        if (value >= unit && decimal == 0)
            return fmt::format("{0}{1}", value / unit, suffix);
        if (value >= unit)
            return fmt::format("{0}.{1}{2}", value / unit, decimal, suffix);
        unit /= 1000;
    }
    return std::to_string(value);
}

int MathUtils::ConvertFloatMultiplierToPercentMultiplier(float multiplier)
{
    // Rounded before the cast, which would otherwise cut 1.15, held as slightly less in a float,
    // to 14 and not 15.
    return multiplier < 1 ? 0 : static_cast<int>(std::nearbyint((multiplier - 1) * 100));
}

} // namespace Korvane
