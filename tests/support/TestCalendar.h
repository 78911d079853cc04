#pragma once

#include "engine/Device/Calendar.h"

namespace Testing
{

/// A wall clock that stands where it is put.
struct TestCalendar final : Engine::ICalendar
{
    Engine::DateTime now{2025, 3, 9, 12};
    /// Whether it keeps the summer time of the zone that `TZ` names, as the device's clock does.
    bool followsZone = false;

    Engine::DateTime Now() const override { return now; }
    double SecondsUntil(Engine::DateTime later) const override
    {
        return followsZone ? Engine::SecondsBetweenInZone(now, later) : later.SecondsSince(now);
    }
};

} // namespace Testing
