#pragma once

#include <algorithm>
#include <compare>
#include <cstdint>
#include <string>

namespace Engine
{

/// A local date and time, as ticks of 100 ns since 0001-01-01 00:00.
class DateTime
{
public:
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerDay = TicksPerSecond * 24 * 60 * 60;

    DateTime() = default;
    /// Ticks outside the years 1 to 9999, as a damaged save may hold, become the nearer end.
    explicit DateTime(std::int64_t ticks) : _ticks(std::clamp<std::int64_t>(ticks, 0, LastTick)) {}
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    std::int64_t Ticks() const { return _ticks; }
    /// The midnight at which its day began.
    DateTime Date() const { return DateTime(_ticks - _ticks % TicksPerDay); }
    int Year() const;
    /// These two count from 1.
    int Month() const;
    int Day() const;

    DateTime AddDays(int days) const { return DateTime(_ticks + days * TicksPerDay); }
    double SecondsSince(DateTime earlier) const
    {
        return static_cast<double>(_ticks - earlier._ticks) / TicksPerSecond;
    }

    /// As in "2025-03-09 18:05:00".
    std::string ToString() const;

    // NOLINTNEXTLINE(modernize-use-nullptr): the zero is the one a defaulted comparison compares with.
    auto operator<=>(const DateTime&) const = default;

private:
    static constexpr std::int64_t LastTick = 3'652'059 * TicksPerDay - 1;

    std::int64_t _ticks = 0;
};

} // namespace Engine
