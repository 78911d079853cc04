/*
 * Counts down through a subscription to the shared tick, held only while the timer runs.
 */
#include "engine/Motion/CountdownTimer.h"

#include <algorithm>
#include <utility>

namespace Engine
{

void CountdownTimer::Start()
{
    // Set before the running check, so starting a running timer refills it and keeps its one
    // subscription.
    _remaining = _duration;
    if (std::exchange(_running, true))
        return;
    _ticking = _timers.ticked.Subscribe([this](float seconds) { Tick(seconds); });
    OnTimerStart.Emit();
}

void CountdownTimer::Stop()
{
    if (!std::exchange(_running, false))
        return;
    _ticking.Reset();
    OnTimerStop.Emit();
}

void CountdownTimer::Reset(float seconds)
{
    _remaining = _duration = seconds;
}

void CountdownTimer::Tick(float seconds)
{
    _remaining = std::max(_remaining - seconds, 0.0);
    if (IsFinished())
        Stop();
}

} // namespace Engine
