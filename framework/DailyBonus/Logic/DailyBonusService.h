/*
 * Declares the service that works out, on each call, whether a bonus is waiting and which day is
 * current. Neither answer is cached, so both change by themselves when the date does.
 */
#pragma once

#include "framework/DailyBonus/Logic/IDailyBonusService.h"
#include "framework/Logging/ILoggingService.h"
#include "framework/Saving/ISavingService.h"
#include "framework/Time/ITimeService.h"

namespace Korvane
{

class DailyBonusService final : public IDailyBonusService
{
public:
    DailyBonusService(ITimeService& timeService, ISavingService& savingService, ILoggingService& loggingService,
                      IConfigurationProvider& configurationProvider);

    void Init() override;
    // Compares dates and not elapsed hours: after a claim at 23:50 the next bonus is there at
    // midnight.
    bool IsDailyBonusAvailable() const override { return _timeService.GetToday() > _lastClaimedTime.Date(); }
    // With two days claimed this gives 3 while the third waits, and still 3 once it is claimed, as
    // the count has then risen.
    int GetCurrentBonusDay() const override { return _lastClaimedDay + (IsDailyBonusAvailable() ? 1 : 0); }
    const DailyBonus* GetBonusByDay(int day) const override;
    void OnCurrentBonusClaimed() override;

private:
    void Load();
    void Save();
    void LogState(std::string_view event) const;
    // Looked up anew each time, because registering another configuration frees the record this
    // refers to. Do not keep the reference.
    const std::vector<DailyBonusWeek>& Weeks() const
    {
        return _configurationProvider.Get<DailyBonusConfiguration>().weeks;
    }

    ITimeService& _timeService;
    ISavingService& _savingService;
    Logger _logger;
    IConfigurationProvider& _configurationProvider;
    Engine::DateTime _lastClaimedTime;
    int _currentWeekIndex = 0;
    /// Days of the current week that have been claimed, 0 to 6.
    int _lastClaimedDay = 0;
    Engine::Subscription _saving;
};

} // namespace Korvane
