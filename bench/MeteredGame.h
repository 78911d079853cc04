#pragma once

#include "tests/game/support/Autopilot.h"

namespace Engine
{
class Window;
}

namespace Bench
{
/// The shipped game, less its cut-scene, with the cost of every frame noted.
class MeteredGame : public Testing::Game
{
public:
    struct Costs
    {
        /// On the wall when drawn, since the renderer has threads of its own, and of the processor otherwise.
        std::vector<double> milliseconds;
        std::int64_t allocations = 0;

        double Median() const;
        double Worst() const;
    };

    /// Both are optional, and outlive it. `storage` holds the save of an earlier start.
    explicit MeteredGame(Engine::Window* window = nullptr, Engine::IStorage* storage = nullptr);

    /// Starts the game, and waits for control in the hub.
    Testing::Autopilot Play();
    /// Does what a press would have done inside the next frame, and adds the cost to that frame's.
    void Charge(const std::function<void()>& action);
    /// Of the frames since the last call.
    Costs TakeCosts() { return std::exchange(_costs, {}); }

    /// Asks for as many bots as the game allows, at the player's checkpoint.
    void CallBots();
    int BotCount();
    /// Takes the prize at a finish, and steps into the portal.
    void GoToNextPart();

private:
    Engine::Window* _window;
    Costs _costs;
    double _charged = 0;
};

} // namespace Bench
