/*
 * Runs the game with a meter around each frame. The constructor installs aroundFrame, which passes
 * the frame through Charge and files the sum as one entry in _costs, where it stays until
 * TakeCosts empties the list. Work charged between frames waits in _charged and joins the next
 * entry. Play drops what starting up has cost.
 */
#include "bench/MeteredGame.h"

#include "bench/Process.h"
#include "engine/Character/CharacterActor.h"
#include "engine/Device/Window.h"
#include "engine/Render/Renderer.h"
#include "engine/Scene/World.h"
#include "framework/Ads/Data/AdsModel.h"
#include "framework/Infrastructure/Configuration.h"
#include "game/Bots/ParkourFollowBot.h"
#include "game/Level/BotSpawner.h"
#include "game/Parkour/ParkourConfiguration.h"
#include "game/Player/ParkourPlayer.h"

namespace Bench
{
using namespace Engine;
using namespace Korvane;
using namespace Tamberlo;
using namespace Testing;

double MeteredGame::Costs::Median() const
{
    std::vector<double> sorted = milliseconds;
    std::sort(sorted.begin(), sorted.end());
    // With an even count this is the upper of the two middle values, so 4 frames give sorted[2].
    // With no frames noted, `at` throws.
    return sorted.at(sorted.size() / 2);
}

double MeteredGame::Costs::Worst() const
{
    // Call it only once a frame has been noted, for an empty list has no largest entry.
    return *std::max_element(milliseconds.begin(), milliseconds.end());
}

MeteredGame::MeteredGame(Window* window, IStorage* storage)
    : Game({.mobile = true,
            .start = false,
            .adjust =
                [=](ApplicationSettings& settings)
            {
                settings.window = window;
                settings.storage = storage ? storage : settings.storage;
            }}),
      _window(window)
{
    ConfigureRun(*this, R"({"startCutsceneActive": false})");
    // The world is measured at the window's full size, which no slow frame may lower.
    Get<Renderer>().resolution.settings = {};
    aroundFrame = [this](const std::function<void()>& frame)
    {
        Charge(frame);
        _costs.milliseconds.push_back(std::exchange(_charged, 0));
    };
}

Autopilot MeteredGame::Play()
{
    Start();
    Get<AdsModel>().IsInterDisabled.Set(true);
    Autopilot pilot(*this);
    TakeCosts();
    return pilot;
}

void MeteredGame::Charge(const std::function<void()>& action)
{
    const auto clock = _window ? WallMilliseconds : CpuMilliseconds;
    const std::int64_t allocations = Allocations();
    const double start = clock();
    action();
    // Before the second reading of the clock, so that finishing the drawing is part of the cost.
    if (_window)
        _window->FinishDrawing();
    // Added and not set: a press of 2 ms before a frame of 5 ms makes one entry of 7 ms.
    _charged += clock() - start;
    _costs.allocations += Allocations() - allocations;
}

void MeteredGame::CallBots()
{
    BotSpawner& spawner = *Find("Level Manager").GetInChildren<BotSpawner>();
    for (int bot = 0; bot < Get<IConfigurationProvider>().Get<ParkourConfiguration>().maxFollowBots; ++bot)
        spawner.SpawnBot(CurrentCheckpointOf(*this));
}

int MeteredGame::BotCount()
{
    return static_cast<int>(Get<World>().FindAll<ParkourFollowBot>().size());
}

void MeteredGame::GoToNextPart()
{
    // The frames run between these steps are metered too, so the next TakeCosts covers the whole
    // change of part.
    Run(3);
    Click("Victory Screen/Claim");
    Run(1);
    PlayerOf(*this).actor->Teleport(Find("Finish/Portal").Position());
    Run(1);
}

} // namespace Bench
