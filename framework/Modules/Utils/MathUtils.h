#pragma once

#include <cstdint>
#include <string>

namespace Korvane::MathUtils
{

/// Whole minutes and seconds: 65.7 gives "01:05".
std::string ConvertFloatToStringTimer(float seconds);

/// In the largest unit that fits, cut after one decimal: 1,550 gives "1.5K".
std::string IdleRound(std::int64_t value);

/// 1.5 gives 50; anything below 1 gives 0.
int ConvertFloatMultiplierToPercentMultiplier(float multiplier);

} // namespace Korvane::MathUtils
