/*
 * Answers time questions straight from the engine's calendar, which is held by reference and must
 * outlive the service; nothing is cached between calls.
 */
#pragma once

#include "engine/Device/Calendar.h"
#include "framework/Time/ITimeService.h"

namespace Korvane
{

class TimeService final : public ITimeService
{
public:
    explicit TimeService(const Engine::ICalendar& calendar) : _calendar(calendar) {}

    Engine::DateTime GetTime() const override { return _calendar.Now(); }
    double SecondsUntil(Engine::DateTime later) const override { return _calendar.SecondsUntil(later); }

private:
    const Engine::ICalendar& _calendar;
};

} // namespace Korvane
