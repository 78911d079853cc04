#pragma once

#include "engine/Motion/CountdownTimer.h"

#include <string>

namespace Korvane
{

namespace TimerIds
{
inline constexpr const char* Daily = "DAILY";
inline constexpr const char* DailyBonus = "DAILY_BONUS";
inline constexpr const char* GiftsRefresh = "SHOP_GIFTS_NEXT_REFRESH";
inline constexpr const char* SkinRent = "SKIN_RENT";
inline constexpr const char* WheelOfFortune = "WHEEL_OF_FORTUNE";
} // namespace TimerIds

/// Named countdowns of game time. None survives a restart, and each lives as long as the service.
class ITimerService
{
public:
    virtual ~ITimerService() = default;

    /// Starts the daily timer, which runs until 23:59:59.
    virtual void Init() = 0;
    /// A timer that is not started yet, in place of any earlier one of that id. The flags have no effect.
    virtual Engine::CountdownTimer& CreateCountdownTimer(const std::string& id, float cooldown, bool savable = false,
                                                         bool offline = false, bool resetable = true) = 0;
    virtual Engine::CountdownTimer* GetDailyTimer() const = 0;
    virtual Engine::CountdownTimer* GetTimer(const std::string& id) const = 0;
    /// Forgets the timer without stopping it; throws for an unknown id.
    virtual void DestroyTimer(const std::string& id) = 0;
};

} // namespace Korvane
