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
};

/// The device's own clock, in its time zone.
class SystemCalendar final : public ICalendar
{
public:
    DateTime Now() const override;
};

} // namespace Engine
