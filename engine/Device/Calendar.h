#pragma once

#include "engine/Device/DateTime.h"

namespace Engine
{

/// The clock on the wall. The player can set it, so it may jump either way.
class ICalendar
{
public:
    virtual ~ICalendar() = default;
    virtual DateTime Now() const = 0;
    /// The seconds that really pass from now until the clock shows that time: on the day that summer time starts or
    /// ends, an hour fewer or more than the clock's own difference.
    virtual double SecondsUntil(DateTime later) const { return later.SecondsSince(Now()); }
};

/// The seconds that really pass between two local times of the device's time zone.
double SecondsBetweenInZone(DateTime earlier, DateTime later);

/// The device's own clock, in its time zone.
class SystemCalendar final : public ICalendar
{
public:
    DateTime Now() const override;
    double SecondsUntil(DateTime later) const override { return SecondsBetweenInZone(Now(), later); }
};

} // namespace Engine
