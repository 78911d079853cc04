#pragma once

#include "engine/Device/Calendar.h"

namespace Testing
{

/// A wall clock that stands where it is put.
struct TestCalendar final : Engine::ICalendar
{
    Engine::DateTime now{2025, 3, 9, 12};

    Engine::DateTime Now() const override { return now; }
};

} // namespace Testing
