/*
 * Keeps timers in two places: a list that owns those created, and a map that leads from an id to
 * its current timer. Lookups and removal go through the map, so a timer can lose its id and still
 * exist.
 */
#pragma once

#include "framework/Saving/ISavingService.h"
#include "framework/Time/ITimeService.h"
#include "framework/Time/ITimerService.h"

#include <list>
#include <map>

namespace Korvane
{

class TimerService final : public ITimerService
{
public:
    TimerService(ISavingService& savingService, ITimeService& timeService, Engine::Timers& timers);

    void Init() override;
    Engine::CountdownTimer& CreateCountdownTimer(const std::string& id, float cooldown, bool savable, bool offline,
                                                 bool resetable) override;
    // Null until Init has created the daily timer.
    Engine::CountdownTimer* GetDailyTimer() const override { return GetTimer(TimerIds::Daily); }
    Engine::CountdownTimer* GetTimer(const std::string& id) const override;
    void DestroyTimer(const std::string& id) override;

private:
    // Ties a timer to the subscriptions that record it. Members are destroyed in reverse order, so
    // the hooks go before the timer they listen to.
    struct HookedTimer
    {
        HookedTimer(Engine::Timers& timers, float cooldown) : timer(timers, cooldown) {}

        Engine::CountdownTimer timer;
        Engine::Subscriptions hooks;
    };

    void RecordRunning(const std::string& id, bool running);

    ISavingService& _savingService;
    ITimeService& _timeService;
    Engine::Timers& _timers;
    /// Replaced and forgotten timers stay here too, since someone may still hold them.
    std::list<HookedTimer> _created;
    // Points into _created and owns nothing.
    std::map<std::string, HookedTimer*> _idTimerMap;
};

} // namespace Korvane
