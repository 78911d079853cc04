/*
 * Plays the opening cut-scene: it hides the interface, thickens the fog, flies a camera of its own
 * along the course and then puts things back. Play starts the routine and listens for a skip.
 * CutsceneFlight works out the poses, while Fly applies them once a frame. The saved fog density
 * doubles as the sign that there is something to undo, which lets Dispose clean up at whatever
 * point the routine stopped.
 */
#include "game/Parkour/ParkourStartCutscene.h"

#include "engine/Canvas/Canvas.h"
#include "engine/Core/Time.h"
#include "engine/Render/Cameras/VirtualCamera.h"
#include "engine/Render/Renderer.h"
#include "engine/Scene/Template.h"
#include "framework/Analytics/IAnalyticService.h"
#include "framework/Camera/Cameras.h"
#include "framework/Infrastructure/ICoroutineService.h"
#include "framework/Infrastructure/ObjectInjector.h"
#include "framework/UI/UIRoot.h"
#include "game/Level/LevelCheckpoint.h"
#include "game/Level/ParkourLevelModel.h"
#include "game/Parkour/CutsceneFlight.h"
#include "game/Parkour/ParkourConfiguration.h"
#include "game/Parkour/ParkourPaths.h"

namespace Tamberlo
{
using namespace Engine;
using namespace Korvane;

ParkourStartCutscene::ParkourStartCutscene(ICoroutineService& coroutineService, ParkourLevelModel& levelModel,
                                           UICamera& uiCamera, UIRoot& uiRoot,
                                           IConfigurationProvider& configurationProvider, ObjectInjector& injector,
                                           Assets& assets, Channel<CutsceneSkippedEvent>& skipped,
                                           IAnalyticService& analyticService, const Spawner& spawner,
                                           Renderer& renderer, const Time& time)
    : _coroutineService(coroutineService),
      _levelModel(levelModel),
      _uiCamera(&uiCamera),
      _uiRoot(&uiRoot),
      _configurationProvider(configurationProvider),
      _injector(injector),
      _assets(assets),
      _skippedSubscriber(skipped),
      _analyticService(analyticService),
      _spawner(spawner),
      _renderer(renderer),
      _time(time)
{
}

void ParkourStartCutscene::Play()
{
    // Both the routine and the subscription go into _playing, so that Dispose can end them
    // together.
    _playing += _coroutineService.StartCoroutine(CutsceneRoutine());
    _playing += _skippedSubscriber.Subscribe([this] { OnCutsceneSkipped(); });
}

void ParkourStartCutscene::Dispose()
{
    // The routine is stopped first, so it cannot go on changing the interface or fog after they
    // are restored.
    _playing.Clear();
    // A saved density means the routine has begun and not yet finished. The camera and root are
    // tested because they may already be gone when the scene closes.
    if (_defaultFogDensity && _uiCamera && _uiRoot)
        ShowInterface(true);
    RestoreFog();
}

Routine ParkourStartCutscene::CutsceneRoutine()
{
    Report("Started");
    const auto& configuration = _configurationProvider.Get<ParkourConfiguration>();
    ShowInterface(false);
    _defaultFogDensity = std::exchange(_renderer.environment.fog.density, configuration.fogDensity);
    // The level may not have been built yet, and the flight needs its checkpoints.
    while (_levelModel.CurrentCheckpoints.empty())
        co_await NextFrame();

    _screen = &_injector.InjectFromTemplate(_assets.Load<Template>(ParkourPaths::ParkourCutsceneScreen));
    co_await Fly(configuration);
    if (_screen)
        _screen->Destroy();
    ShowInterface(true);

    // The fog outlasts the flight by two seconds. A skipped flight passes through here too, so it
    // reports both Skipped and Ended.
    co_await Seconds(2);
    Report("Ended");
    RestoreFog();
}

Routine ParkourStartCutscene::Fly(const ParkourConfiguration& configuration)
{
    // Positions are copied once, so the path stays the same even if the level's list changes
    // during the flight.
    std::vector<Vec3> checkpoints;
    for (const Handle<LevelCheckpoint>& checkpoint : _levelModel.CurrentCheckpoints)
        checkpoints.push_back(checkpoint->GetObject().Position());
    CutsceneFlight flight(checkpoints, configuration);
    const Handle<VirtualCamera> camera = &CreateCamera(configuration.farClipPlane);
    // Sets the pose and returns the wait; the caller has to await it for the frame to be shown.
    const auto showFrame = [&]
    {
        camera->GetObject().SetPose(flight.CameraPose().position, flight.CameraPose().rotation);
        return NextFrame();
    };

    // In real time, since a screen that pauses the game may be waiting unseen for the flight to end.
    for (float held = 0; held <= configuration.showroomCooldown && !_cutsceneEnded; held += _time.realDelta)
        co_await showFrame();
    // Each loop tests the skip flag, so a skip during the opening view falls through the remaining
    // loops to the line that disables the camera.
    while (flight.IsApproaching() && !_cutsceneEnded)
    {
        flight.Approach(_time.realDelta);
        co_await showFrame();
    }
    while (flight.IsFlying() && !_cutsceneEnded)
    {
        flight.Fly(_time.realDelta);
        co_await showFrame();
    }
    camera->SetEnabled(false);
}

VirtualCamera& ParkourStartCutscene::CreateCamera(float farClipPlane) const
{
    auto& camera = _spawner.Add<VirtualCamera>(_spawner.Create("Cutscene Camera"));
    camera.priority = 100;
    camera.lens.fieldOfView = 70;
    camera.lens.farClip = farClipPlane;
    // No blend: the view cuts straight to the finish.
    camera.blendTime = 0;
    return camera;
}

void ParkourStartCutscene::OnCutsceneSkipped()
{
    Report("Skipped");
    // Only the flag is set; the routine notices it after its current frame and tidies up along its
    // usual path.
    _cutsceneEnded = true;
}

void ParkourStartCutscene::ShowInterface(bool shown) const
{
    _uiCamera->GetObject().SetActive(shown);
    // The pointer is switched off along with the camera, or buttons that can't be seen could still
    // be pressed.
    _uiRoot->GetCanvas().SetReceivesPointer(shown);
}

void ParkourStartCutscene::RestoreFog()
{
    // Emptying the saved value makes this work once per cut-scene: a later Dispose finds nothing
    // and leaves the current fog alone.
    if (const auto density = std::exchange(_defaultFogDensity, std::nullopt))
        _renderer.environment.fog.density = *density;
}

void ParkourStartCutscene::Report(const char* state) const
{
    // The state is sent as the parameter's name, with no value.
    _analyticService.SendDesignEvent("Cutscene Progression", AnalyticParameters{{state, nullptr}});
}

} // namespace Tamberlo
