#pragma once

#include "engine/Device/DateTime.h"

namespace Korvane
{

/// The device's local clock, which the player can set.
class ITimeService
{
public:
    virtual ~ITimeService() = default;

    virtual Engine::DateTime GetTime() const = 0;
    Engine::DateTime GetToday() const { return GetTime().Date(); }
    /// The seconds that really pass until the clock shows that time.
    virtual double SecondsUntil(Engine::DateTime later) const = 0;

    /// Until 23:59:59.
    float SecondsLeftToday() const { return static_cast<float>(SecondsUntil(GetToday().AddDays(1)) - 1); }
};

} // namespace Korvane
