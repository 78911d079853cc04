/*
 * Tracks which daily bonus comes next by a week index, a count of claimed days and the time of the
 * last claim. Init loads these three and from then on writes them back before each save, while a
 * claim changes them in memory alone. The configuration must be registered before Init, which
 * reads the weeks from it.
 */
#include "framework/DailyBonus/Logic/DailyBonusService.h"

namespace Korvane
{
using namespace Engine;

namespace
{

constexpr const char* LastClaimedKey = "DAILY_BONUS_LAST_CLAIMED";
constexpr const char* WeekIndexKey = "DAILY_BONUS_CURRENT_WEEK_INDEX";
constexpr const char* LastDayKey = "DAILY_BONUS_LAST_DAY";

} // namespace

DailyBonusService::DailyBonusService(ITimeService& timeService, ISavingService& savingService,
                                     ILoggingService& loggingService, IConfigurationProvider& configurationProvider)
    : _timeService(timeService),
      _savingService(savingService),
      _logger(loggingService, "DAILY BONUS SERVICE"),
      _configurationProvider(configurationProvider)
{
}

void DailyBonusService::Init()
{
    Load();
    // The stored index may not fit the present calendar: index 3 with only two weeks starts again
    // at 0. Without this the lookup below would run past the end.
    if (_currentWeekIndex < 0 || _currentWeekIndex >= static_cast<int>(Weeks().size()))
        _currentWeekIndex = 0;
    _logger.Log("Current week: {0}", _currentWeekIndex);
    _logger.Log("Week bonuses count: {0}", Weeks()[_currentWeekIndex].Bonuses.size());
    // Not before now: a save earlier in the start-up must leave the stored state alone.
    _saving = _savingService.OnBeforeSave().Subscribe([this] { Save(); });
}

const DailyBonus* DailyBonusService::GetBonusByDay(int day) const
{
    const std::vector<DailyBonus>& bonuses = Weeks()[_currentWeekIndex].Bonuses;
    // Days count from 1, so day 1 is the first element. Day 0, which is the current day right
    // after a week is finished, gives null.
    return day >= 1 && day <= static_cast<int>(bonuses.size()) ? &bonuses[day - 1] : nullptr;
}

void DailyBonusService::OnCurrentBonusClaimed()
{
    // Makes the bonus unavailable until the calendar date changes.
    _lastClaimedTime = _timeService.GetTime();
    // The sixth claim raises the count to 6 and stops here. The seventh raises it to 7, so the
    // count returns to 0 and the week moves on; with two weeks, index 1 wraps round to 0.
    if (++_lastClaimedDay < DailyBonusWeek::Days)
        return;
    _lastClaimedDay = 0;
    _currentWeekIndex = (_currentWeekIndex + 1) % static_cast<int>(Weeks().size());
}

void DailyBonusService::Load()
{
    // With nothing stored the last claim falls on tick 0, long before today, so a new player finds
    // a bonus waiting.
    _lastClaimedTime = DateTime(_savingService.TryGetLong(LastClaimedKey).value_or(0));
    // The clock has been set back: a claim still to come would lock every bonus away until then.
    if (_lastClaimedTime.Date() > _timeService.GetToday())
        _lastClaimedTime = _timeService.GetTime();
    _currentWeekIndex = _savingService.TryGetInt(WeekIndexKey).value_or(0);
    // Held to 0 to 6, so that the day to claim next is at most 7, which the configuration check
    // ensures for each week.
    _lastClaimedDay = std::clamp(_savingService.TryGetInt(LastDayKey).value_or(0), 0, DailyBonusWeek::Days - 1);
    LogState("Loaded");
}

void DailyBonusService::Save()
{
    _savingService.SetLong(LastClaimedKey, _lastClaimedTime.Ticks());
    _savingService.SetInt(WeekIndexKey, _currentWeekIndex);
    _savingService.SetInt(LastDayKey, _lastClaimedDay);
    LogState("Saved");
}

void DailyBonusService::LogState(std::string_view event) const
{
    _logger.Log("{0}\nLastClaimedTime: {1}\nCurrent Week Index: {2}\nLast claimed day: {3}", event,
                _lastClaimedTime.ToString(), _currentWeekIndex, _lastClaimedDay);
}

} // namespace Korvane
