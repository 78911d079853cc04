#include "bench/MeteredGame.h"
#include "bench/Process.h"
#include "engine/Character/CharacterActor.h"
#include "engine/Core/Math.h"
#include "engine/Device/Desktop/Folders.h"
#include "engine/Device/Window.h"
#include "engine/Render/Renderer.h"
#include "framework/Ads/Commands/AdCommands.h"
#include "framework/Ads/UI/AdScreenArguments.h"
#include "framework/Chances/Commands/ChanceCommands.h"
#include "framework/Currency/Commands/CurrencyCommands.h"
#include "framework/Skins/Commands/UnlockCommands.h"
#include "framework/UI/IUIService.h"
#include "framework/UI/LoadingView.h"
#include "framework/UI/ScreenIds.h"
#include "game/Level/LevelCheckpoint.h"
#include "game/Level/ParkourLevelModel.h"
#include "game/Player/ParkourPlayer.h"
#include "tests/game/support/CameraWatch.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>

// Each plays its scene once, in a process of its own, and its figures are its counters.
namespace Bench
{
using namespace Engine;
using namespace Korvane;
using namespace Tamberlo;
using namespace Testing;
namespace
{

using Figures = benchmark::UserCounters;

/// Budget: 1.5 s. A frame that is done early still waits for a 60 Hz display.
Figures SecondLaunch()
{
    MeteredGame first;
    first.Play();
    first.Quit();

    const double start = WallMilliseconds();
    Window window({.hidden = true});
    MeteredGame game(&window, &first.Get<IStorage>());
    game.Launch();
    double waited = 0;
    while (game.Get<LoadingView>().IsShown() || PlayerOf(game).IsRespawning())
    {
        game.Frames();
        const double cost = game.TakeCosts().Worst() / 1000;
        game.frameSeconds = std::max(cost, 1.0 / 60);
        waited += game.frameSeconds - cost;
    }
    return {{"seconds", (WallMilliseconds() - start) / 1000 + waited}};
}

/// Budgets: 30 ms, 100 calls and 200 MiB.
Figures DrawnFrames()
{
    Window window({.size = {1280, 720}, .hidden = true});
    MeteredGame game(&window);
    Autopilot pilot = game.Play();
    game.CallBots();
    game.Run(2);
    Figures figures{{"hub_ms", game.TakeCosts().Median()}, {"hub_draw_calls", game.Get<Renderer>().DrawCalls()}};

    pilot.RunTo(1);
    game.CallBots();
    pilot.RunTo(2);
    figures["bots"] = game.BotCount();
    const MeteredGame::Costs course = game.TakeCosts();
    figures["course_ms"] = course.Median();
    figures["course_worst_ms"] = course.Worst();
    figures["peak_MiB"] = PeakResidentMebibytes();

    for (const char* id : {ScreenIds::Shop, ScreenIds::SkinSelector, ScreenIds::Roulette})
    {
        game.Get<IUIService>().OpenScreen(id);
        game.Run(0.4f);
        game.Get<IUIService>().CloseAllNonHUDScreens();
    }
    const MeteredGame::Costs screens = game.TakeCosts();
    figures["screens_ms"] = screens.Median();
    figures["screens_worst_ms"] = screens.Worst();
    figures["screens_peak_MiB"] = PeakResidentMebibytes();
    return figures;
}

/// Budget: none at all in five seconds of running and jumping in which nothing is won or lost.
Figures SteadyRunning()
{
    MeteredGame game;
    Autopilot pilot = game.Play();
    const auto runInCircles = [&](int frames)
    {
        for (int frame = 0; frame < frames; ++frame)
            pilot.Steer(Yaw(static_cast<float>(frame) * 6) * Axis::Forward, frame % 120 == 60 || frame % 120 == 80);
    };
    // Lists and pools find their sizes with the first bots, which then run out of sight.
    game.CallBots();
    runInCircles(1200);
    game.CallBots();
    runInCircles(120);
    game.TakeCosts();
    runInCircles(300);
    return {{"allocations", game.TakeCosts().allocations}, {"bots", game.BotCount()}};
}

/// Budgets: 0.3 ms for the median, and 8 ms for the worst.
Figures UndrawnFrames()
{
    MeteredGame game;
    Autopilot pilot = game.Play();
    Figures figures;
    std::vector<double> running;
    double nextPart = 0;
    for (int part = 0; part < 4; ++part)
    {
        for (int checkpoint = 1; checkpoint <= LevelOf(game).TotalCheckpoints.Value(); ++checkpoint)
        {
            game.CallBots();
            if (!pilot.RunTo(checkpoint))
                throw std::runtime_error("the autopilot is stuck");
            figures["bots"] = std::max<double>(figures["bots"], game.BotCount());
        }
        const auto frames = game.TakeCosts().milliseconds;
        running.insert(running.end(), frames.begin(), frames.end());
        game.GoToNextPart();
        nextPart = std::max(nextPart, game.TakeCosts().Worst());
    }
    const MeteredGame::Costs costs{running};
    figures["median_ms"] = costs.Median();
    figures["worst_ms"] = costs.Worst();
    figures["worst_next_part_ms"] = nextPart;
    return figures;
}

/// Budget: 8 ms for the worst frame of each screen's first opening.
Figures OpeningScreens()
{
    MeteredGame game;
    game.Play();
    IUIService& ui = game.Get<IUIService>();
    Figures figures;
    const auto open = [&](const std::string& id, const std::function<void()>& action)
    {
        game.Charge(action);
        game.Run(1);
        if (!game.IsOpen(id))
            throw std::runtime_error(id + " did not open");
        figures[id] = game.TakeCosts().Worst();
        ui.GetScreen(id).Close();
        game.Frames();
    };
    using namespace ScreenIds;
    for (const char* id : {Shop, SkinSelector, Settings, "LANGUAGE", ParkourFailedPopup, ParkourVictoryPopup, Roulette,
                           DailyBonus, "CHAIN_OFFERS", AdsStarterPack, RateScreen, AdsCountdown})
        open(id, [&] { ui.OpenScreen(id); });
    // These open only with arguments, as the game opens them.
    const UIAdsFailedScreenArguments consoled(true);
    open(AdsFailed, [&] { ui.OpenScreen(AdsFailed, &consoled); });
    open(Chance, [&] { game.Send(ShowRouletteChancesCommand()); });
    open(SkinReceived, [&] { game.Send(UnlockSkinCommand{"glider_dragon", true, "bench"}); });
    game.Send(AddCurrencyCommand{"skip_ad", 1, "bench"});
    open(RewardedAd, [&] { game.Send(RequestRewardedCommand{.CanBeSkipped = true, .RewardTerm = "Common/Free"}); });
    return figures;
}

/// Budget: 5 % more after 200 parts than after 5. Parts differ, so each figure is taken over twenty at a time.
Figures LongPlay()
{
    const auto rushThrough = [](MeteredGame& game, int parts)
    {
        double heap = 0;
        for (int part = 0; part < parts; ++part)
        {
            for (const auto& checkpoint : std::vector(LevelOf(game).CurrentCheckpoints))
            {
                PlayerOf(game).Teleport(*checkpoint->TeleportPoint);
                game.Run(0.25f);
            }
            game.GoToNextPart();
            game.lines = {};
            heap += HeapMebibytes() / parts;
        }
        return heap;
    };
    // Each window's frame costs are let go after it, so that those notes do not swell the heap.
    const auto heapOver = [&](MeteredGame& game, int parts)
    {
        const double heap = rushThrough(game, parts);
        game.TakeCosts();
        return heap;
    };
    MeteredGame old;
    old.Play();
    heapOver(old, 5);
    const double earlyHeap = heapOver(old, 20);
    heapOver(old, 175);
    const double lateHeap = heapOver(old, 20);

    // The machine's speed drifts over the minutes between the two, so a second game, five parts in, plays part for part
    // beside the first, and both are timed through the same moments. A burst of load from elsewhere can still fall on
    // the one more than the other, so they are compared three times over, and the middle comparison is kept.
    MeteredGame young;
    young.Play();
    heapOver(young, 5);
    std::array<std::pair<double, double>, 3> comparisons{};
    for (auto& [growth, youngFrame] : comparisons)
    {
        for (int part = 0; part < 20; ++part)
        {
            rushThrough(young, 1);
            rushThrough(old, 1);
        }
        youngFrame = young.TakeCosts().Median();
        growth = (old.TakeCosts().Median() / youngFrame - 1) * 100;
    }
    std::sort(comparisons.begin(), comparisons.end());
    return {{"heap_MiB", earlyHeap},
            {"heap_growth_percent", (lateHeap / earlyHeap - 1) * 100},
            {"frame_ms", comparisons[1].second},
            {"frame_growth_percent", comparisons[1].first},
            {"parts", LevelOf(old).LevelCompletedCount.Value()}};
}

/// Goals: the runner seen in 99.5 % of the frames, the eye never inside anything, no jump of the view, and the pitch
/// within the follow camera's bounds, over the whole part and a walk into every prop.
Figures FollowCamera()
{
    MeteredGame game;
    Autopilot pilot = game.Play();
    const CameraWatch watch(game);
    TourCourse(game, pilot, LevelOf(game).TotalCheckpoints.Value());
    const CameraFigures& figures = watch.Figures();
    return {{"frames", figures.frames},
            {"runner_seen_percent", figures.RunnerSeenPercent()},
            {"eye_inside_frames", figures.eyeInsideFrames},
            {"pitch_min_deg", figures.pitchMinDegrees},
            {"pitch_max_deg", figures.pitchMaxDegrees},
            {"view_jump_frames", figures.viewJumpFrames}};
}

/// Budget: 15 MiB.
Figures ExecutableAndAssets()
{
    namespace fs = std::filesystem;
    std::uintmax_t bytes = fs::file_size(AssetsFolder().parent_path() / "tamberlo");
    for (const auto& entry :
         fs::recursive_directory_iterator(AssetsFolder(), fs::directory_options::follow_directory_symlink))
        bytes += entry.is_regular_file() ? entry.file_size() : 0;
    return {{"MiB", static_cast<double>(bytes) / (1024 * 1024)}};
}

/// A process of its own, as a player's game has, keeps the scenes before from adding to its peak of memory or readying
/// the graphics driver for its start.
template <Figures (*Scene)()>
void Once(benchmark::State& state)
{
    for (auto _ : state)
    {
        std::string error;
        const Readings readings = InChildProcess(
            [&]
            {
                Readings values;
                for (const auto& [name, counter] : Scene())
                    values[name] = counter.value;
                return values;
            },
            error);
        for (const auto& [name, value] : readings)
            state.counters[name] = value;
        if (!error.empty())
            state.SkipWithError(error.c_str());
    }
}

#define BUDGET(scene) BENCHMARK(Once<scene>)->Name(#scene)->Iterations(1)->Unit(benchmark::kSecond)

BUDGET(SecondLaunch);
BUDGET(DrawnFrames);
BUDGET(SteadyRunning);
BUDGET(UndrawnFrames);
BUDGET(OpeningScreens);
BUDGET(LongPlay);
BUDGET(FollowCamera);
BUDGET(ExecutableAndAssets);

} // namespace

} // namespace Bench
