#pragma once

#include "engine/Core/Signal.h"

namespace Engine
{

/// Ticks every running timer once a frame, with the frame's game time.
struct Timers
{
    Signal<float> ticked;
};

/// Counts seconds of game time down to zero. One that has never run reads as finished.
class CountdownTimer
{
public:
    CountdownTimer(Timers& timers, float seconds) : _timers(timers), _duration(seconds) {}
    CountdownTimer(const CountdownTimer&) = delete;

    /// Starts from the full time; a timer that is running already does so without raising `OnTimerStart`.
    void Start();
    void Stop();
    /// Takes a new full time, and counts from it.
    void Reset(float seconds);

    float CurrentTime() const { return static_cast<float>(_remaining); }
    bool IsRunning() const { return _running; }
    bool IsFinished() const { return _remaining <= 0; }

    Signal<> OnTimerStart;
    Signal<> OnTimerStop;

private:
    void Tick(float seconds);

    Timers& _timers;
    float _duration;
    // A float could not take a frame's time off a day's seconds without drifting by minutes.
    double _remaining = 0;
    bool _running = false;
    Subscription _ticking;
};

} // namespace Engine
