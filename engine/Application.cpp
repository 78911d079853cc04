/*
 * Builds the engine's systems as members of one struct, offers them through the outermost scope
 * and steps them frame by frame. `Frame` may run several frames of no length before the real one,
 * and `RunFrame` takes each through clocks, input, fixed steps, updates, late updates, drawing and
 * audio. The clocks in `Time` are shared state that later steps read, so they advance first.
 */
#include "engine/Application.h"

#include "engine/Animation/AnimationComponents.h"
#include "engine/Assets/Assets.h"
#include "engine/Audio/Audio.h"
#include "engine/Audio/AudioComponents.h"
#include "engine/Canvas/CanvasSystem.h"
#include "engine/Canvas/Drawing/CanvasRenderer.h"
#include "engine/Character/CharacterComponents.h"
#include "engine/Container/ScopeBuilder.h"
#include "engine/Core/Log.h"
#include "engine/Core/Random.h"
#include "engine/Core/Time.h"
#include "engine/Device/Calendar.h"
#include "engine/Device/IStorage.h"
#include "engine/Device/IWebClient.h"
#include "engine/Device/Input.h"
#include "engine/Device/Preferences.h"
#include "engine/Device/Window.h"
#include "engine/Localization/Localization.h"
#include "engine/Motion/CountdownTimer.h"
#include "engine/Motion/Tweens.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/PhysicsComponents.h"
#include "engine/Render/RenderComponents.h"
#include "engine/Render/Renderer.h"
#include "engine/Scene/ComponentRegistry.h"
#include "engine/Scene/Scenes.h"
#include "engine/Scene/Spawner.h"
#include "engine/Scene/World.h"

#include <chrono>

namespace Engine
{
namespace
{

/// The settings as given, once they hold what an application cannot run without.
ApplicationSettings Checked(ApplicationSettings settings)
{
    // The name goes into the message, so a missing web client throws "ApplicationSettings::web
    // must be given". The window is left out because null is allowed there.
    const std::pair<const void*, std::string_view> required[] = {
        {settings.storage, "storage"}, {settings.web, "web"}, {settings.calendar, "calendar"}};
    for (const auto& [given, member] : required)
        if (!given)
            throw std::invalid_argument(fmt::format("ApplicationSettings::{} must be given", member));
    return settings;
}

} // namespace

/// In order of dependency: each may use those above it, and is destroyed before them.
struct Application::Systems
{
    // `settings` is the first member, so this check has passed before any other is built, and
    // `*settings.storage` below relies on it.
    explicit Systems(ApplicationSettings given) : settings(Checked(std::move(given))) {}

    void RegisterIn(ScopeBuilder& builder)
    {
        builder.Instance(log);
        builder.Instance(time);
        builder.Instance(random);
        builder.Instance(assets);
        builder.Instance(input);
        builder.Instance(physics);
        builder.Instance(renderer);
        builder.Instance(device);
        builder.Instance(*settings.storage);
        builder.Instance(*settings.web);
        builder.Instance(*settings.calendar);
        builder.Instance(preferences);
        builder.Instance(audio);
        builder.Instance(world);
        builder.Instance(timers);
        builder.Instance(tweens);
        builder.Instance(localization);
        builder.Instance(canvases);
        builder.Instance(scenes);
        builder.Scoped<Spawner>();
        if (settings.window)
            builder.Instance(*settings.window);
    }

    ApplicationSettings settings;
    Log log{settings.logSink};
    Time time;
    Random random{settings.seed};
    // The pack's text is moved out here, so `settings.assetPack` is not to be read afterwards.
    Assets assets{settings.assetsFolder, settings.arrivingAssets, AssetPack(std::move(settings.assetPack))};
    Input input{assets.Read<InputSettings>("Settings/Input")};
    Device device{settings.device};
    Preferences preferences{*settings.storage, log};
    Audio audio{log, settings.audible, settings.opensSoundLater};
    // Declared after `device` and `audio`, and so destroyed before them: its handler calls
    // `audio`.
    Subscription audioPause = device.OnPaused().Subscribe([this](bool isPaused) { audio.SetPaused(isPaused); });
    Physics physics{time};
    Renderer renderer{assets, time, settings.window};
    ComponentRegistry components;
    World world{time, log, assets, components};
    Timers timers;
    Tweens tweens{world};
    Localization localization{assets, log};
    CanvasSystem canvases{assets};
    std::unique_ptr<CanvasRenderer> canvasRenderer =
        renderer.IsDrawing() ? std::make_unique<CanvasRenderer>(assets, renderer, canvases) : nullptr;

    ScopeStack scopes{log};
    Scenes scenes{world, assets, scopes};
};

Application::Application(ApplicationSettings settings) : _systems(std::make_unique<Systems>(std::move(settings)))
{
    RegisterPhysicsComponents(_systems->components);
    RegisterAnimationComponents(_systems->components);
    RegisterCharacterComponents(_systems->components);
    RegisterCanvasComponents(_systems->components);
    RegisterRenderComponents(_systems->components);
    RegisterAudioComponents(_systems->components);
    // The first scope on the stack, so it lies beneath whatever `Launch` pushes.
    _systems->scopes.Push([this](ScopeBuilder& builder) { _systems->RegisterIn(builder); });
}

Application::~Application()
{
    // Objects go first: their components hold on to services and systems.
    _systems->world.UnloadAll();
}

ComponentRegistry& Application::Components()
{
    return _systems->components;
}

Scope& Application::InnermostScope()
{
    return _systems->scopes.Top();
}

void Application::Launch(const ScopeStack::Configure& configure)
{
    _systems->scopes.Push(configure);
}

void Application::Frame(double realSeconds)
{
    constexpr int HurriedFrames = 5;
    // Real seconds after which a slow device draws, however few of the hurried frames it has run: a loading screen
    // that stood still for longer would look stuck.
    constexpr std::chrono::duration<double> HurriedTime(0.1);
    const Renderer& renderer = _systems->renderer;
    const auto start = std::chrono::steady_clock::now();
    // The first frame to be drawn has all the pictures of its screen to draw, and runs alone. While a screen's
    // pictures are still being drawn, the frame that draws more of them counts against that time, for as long as the
    // last one took.
    const auto drawing = renderer.picturesBehind > 0 ? _lastDrawnFrame : std::chrono::duration<double>::zero();
    // These frames pass no game time, but still poll, start and update. The time is checked only
    // before each one: if the last drawn frame took 0.06 s and pictures are still behind, another
    // may start within the first 0.04 s, and may itself run past the limit.
    if (renderer.IsDrawing() && !renderer.suspended && _hasDrawn)
        for (int frame = 0; frame < HurriedFrames && renderer.hurried &&
                            std::chrono::steady_clock::now() - start + drawing < HurriedTime;
             ++frame)
            RunFrame(0, false);
    const auto drawnStart = std::chrono::steady_clock::now();
    RunFrame(realSeconds, true);
    // While suspended, `_hasDrawn` stays as it was, and this frame's time does not replace the one
    // that the loop above counts with.
    if (renderer.suspended)
        return;
    _hasDrawn = true;
    _lastDrawnFrame = std::chrono::steady_clock::now() - drawnStart;
}

void Application::RunFrame(double realSeconds, bool drawn)
{
    Systems& systems = *_systems;
    AdvanceClocks(realSeconds);

    systems.input.BeginFrame();
    // Read afresh in each frame and before the routing, so that pointers are matched against the
    // window's present size.
    if (systems.settings.window)
        systems.canvases.SetScreen(Screen::Of(*systems.settings.window));
    systems.canvases.RoutePointers(systems.input);
    systems.world.Guarded("Web requests", [&] { systems.settings.web->Poll(); });

    systems.scopes.Start();
    systems.world.RunStarts();

    RunFixedSteps();

    systems.scopes.Tick();
    // Timers get game time and stand still while `time.held` is set, whereas the audio below gets
    // real time.
    systems.world.Guarded("Timers", [&] { systems.timers.ticked.Emit(systems.time.delta); });
    systems.world.RunUpdate();
    systems.world.RunRoutines();
    systems.tweens.Update();
    systems.physics.Present();

    systems.world.RunLateUpdate();
    systems.renderer.UpdateCameras();
    if (drawn)
        systems.world.Guarded("Renderer", [&] { systems.renderer.Draw(); });
    systems.audio.Update(systems.time.realDelta);

    systems.world.EndFrame();
    // Comes last, so what it changes meets the next frame from its beginning.
    systems.scenes.Advance();
}

// After a stall, `realNow` moves by all of it but `realDelta` by no more than `Time::MaxDelta`.
// Game time therefore falls behind instead of leaping, which also bounds the fixed steps that one
// frame has to catch up on at a given scale.
void Application::AdvanceClocks(double realSeconds)
{
    Time& time = _systems->time;
    ++time.frame;
    time.realNow += realSeconds;
    time.realDelta = std::min(static_cast<float>(realSeconds), Time::MaxDelta);
    time.delta = time.held ? 0 : time.realDelta * time.scale;
    time.now += time.delta;
}

void Application::RunFixedSteps()
{
    Time& time = _systems->time;
    // Without the slack, frames that last a whole number of steps would now and then round to one step fewer.
    constexpr double Slack = 1e-6;
    // The remainder carries over to the next frame. If a step were 0.02 s, a delta of 0.03 would
    // run one step and leave 0.01, an interpolation of one half; another 0.03 would then run two
    // and leave nothing.
    for (_unstepped += time.delta; _unstepped + Slack >= Time::FixedStep; _unstepped -= Time::FixedStep)
    {
        _systems->world.RunFixedStep();
        _systems->physics.FixedStep();
    }
    // The slack can let a step run slightly early and leave `_unstepped` just below zero, hence
    // the lower bound.
    time.interpolation = std::max(static_cast<float>(_unstepped) / Time::FixedStep, 0.0f);
}

} // namespace Engine
