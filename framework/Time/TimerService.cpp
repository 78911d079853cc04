/*
 * Creates timers, finds them by id and saves a record of their starts and stops. The recording
 * hangs on the timer's own events, so it also covers calls made directly by whoever holds the
 * timer.
 */
#include "framework/Time/TimerService.h"

namespace Korvane
{
using namespace Engine;

TimerService::TimerService(ISavingService& savingService, ITimeService& timeService, Timers& timers)
    : _savingService(savingService), _timeService(timeService), _timers(timers)
{
}

void TimerService::Init()
{
    CreateCountdownTimer(TimerIds::Daily, _timeService.SecondsLeftToday(), false, false, true).Start();
}

CountdownTimer& TimerService::CreateCountdownTimer(const std::string& id, float cooldown, bool, bool, bool)
{
    // A std::list does not move its elements, so pointers to earlier timers stay valid as more are
    // added.
    HookedTimer& created = _created.emplace_back(_timers, cooldown);
    created.hooks += created.timer.OnTimerStart.Subscribe([this, id] { RecordRunning(id, true); });
    created.hooks += created.timer.OnTimerStop.Subscribe([this, id] { RecordRunning(id, false); });
    _idTimerMap[id] = &created;
    return created.timer;
}

CountdownTimer* TimerService::GetTimer(const std::string& id) const
{
    const auto found = _idTimerMap.find(id);
    return found == _idTimerMap.end() ? nullptr : &found->second->timer;
}

void TimerService::DestroyTimer(const std::string& id)
{
    // Ends the recording for this timer. It comes before the erase, which removes the entry used
    // to reach the hooks.
    _idTimerMap.at(id)->hooks.Clear();
    _idTimerMap.erase(id);
}

// The two flags are always saved as opposites; a stop leaves the last start time untouched.
void TimerService::RecordRunning(const std::string& id, bool running)
{
    _savingService.SetBool(id + "_was_started", running);
    _savingService.SetBool(id + "_was_ended", !running);
    if (running)
        _savingService.SetLong(id + "_last_started_time", _timeService.GetTime().Ticks());
}

} // namespace Korvane
