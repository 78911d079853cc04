/*
 * Pauses the game by setting the time scale to 0, puts the earlier scale back on resume, and
 * reports both through IsGamePaused in the environment model.
 */
#pragma once

#include "engine/Core/Time.h"
#include "framework/Environment/EnvironmentModel.h"

namespace Korvane
{

/// Stops game time: timers, physics, animation and scheduled calls.
class IPauseService
{
public:
    virtual ~IPauseService() = default;

    virtual void Pause() = 0;
    virtual void Resume() = 0;
};

class PauseService final : public IPauseService
{
public:
    PauseService(EnvironmentModel& environmentModel, Engine::Time& time)
        : _environmentModel(environmentModel), _time(time)
    {
    }

    void Pause() override
    {
        // Saves the old scale while writing 0, so a game that ran at 0.5 resumes at 0.5.
        _timeScaleBeforePaused = std::exchange(_time.scale, 0.0f);
        // Set after the scale, so whoever reacts to the flag finds time already stopped.
        _environmentModel.IsGamePaused.Set(true);
    }

    void Resume() override
    {
        _time.scale = _timeScaleBeforePaused;
        _environmentModel.IsGamePaused.Set(false);
    }

private:
    EnvironmentModel& _environmentModel;
    Engine::Time& _time;
    // Starts at 1, so a Resume with no Pause before it sets normal speed.
    float _timeScaleBeforePaused = 1;
};

} // namespace Korvane
