#pragma once

#include "engine/Core/Random.h"
#include "tests/game/support/Autopilot.h"

namespace Testing
{

/// How long an endurance test goes on: `usual`, unless that environment variable says otherwise.
int FromEnvironment(const char* variable, int usual);

/// Does at random whatever a player can do. It needs a started game on a phone.
class Monkey
{
public:
    Monkey(Game& game, std::uint64_t seed) : _game(game), _random(seed) {}

    void Act();
    /// Leaves every screen by its own buttons, and tells whether the character then obeys the stick.
    bool GetBackToRunning();

    bool restarts = true;

private:
    std::vector<Engine::Object*> ReachableButtons();
    void PressAnything();
    void Dismiss();
    void Swipe();
    void Wander();
    void Advance();
    bool IsInControl();
    Autopilot& Pilot();
    Engine::Vec3 AnyDirection();

    Game& _game;
    Engine::Random _random;
    std::optional<Autopilot> _pilot;
    Engine::Handle<Tamberlo::ParkourPlayer> _piloted;
};

} // namespace Testing
