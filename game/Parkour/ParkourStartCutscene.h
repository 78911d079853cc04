#pragma once

#include "engine/Assets/Assets.h"
#include "engine/Container/Channel.h"
#include "engine/Container/Lifecycle.h"
#include "engine/Scene/Routine.h"
#include "engine/Scene/Spawner.h"
#include "game/Parkour/ParkourEvents.h"

namespace Engine
{
class Renderer;
class VirtualCamera;
struct Time;
} // namespace Engine

namespace Korvane
{
class IAnalyticService;
class IConfigurationProvider;
class ICoroutineService;
class ObjectInjector;
class UICamera;
class UIRoot;
} // namespace Korvane

namespace Tamberlo
{

class ParkourLevelModel;
struct ParkourConfiguration;

/// Introduces the course with a flight from its finish back to the player, during which the interface is hidden.
class ParkourStartCutscene final : public Engine::IDisposable
{
public:
    ParkourStartCutscene(Korvane::ICoroutineService& coroutineService, ParkourLevelModel& levelModel,
                         Korvane::UICamera& uiCamera, Korvane::UIRoot& uiRoot,
                         Korvane::IConfigurationProvider& configurationProvider, Korvane::ObjectInjector& injector,
                         Engine::Assets& assets, Engine::Channel<CutsceneSkippedEvent>& skipped,
                         Korvane::IAnalyticService& analyticService, const Engine::Spawner& spawner,
                         Engine::Renderer& renderer, const Engine::Time& time);

    void Play();
    /// A scene that ends in mid-flight gives the interface and the fog back too.
    void Dispose() override;

private:
    Engine::Routine CutsceneRoutine();
    Engine::Routine Fly(const ParkourConfiguration& configuration);
    Engine::VirtualCamera& CreateCamera(float farClipPlane) const;
    void OnCutsceneSkipped();
    void ShowInterface(bool shown) const;
    void RestoreFog();
    void Report(const char* state) const;

    Korvane::ICoroutineService& _coroutineService;
    const ParkourLevelModel& _levelModel;
    Engine::Handle<Korvane::UICamera> _uiCamera;
    Engine::Handle<Korvane::UIRoot> _uiRoot;
    const Korvane::IConfigurationProvider& _configurationProvider;
    const Korvane::ObjectInjector& _injector;
    Engine::Assets& _assets;
    const Engine::Channel<CutsceneSkippedEvent>& _skippedSubscriber;
    Korvane::IAnalyticService& _analyticService;
    Engine::Spawner _spawner;
    Engine::Renderer& _renderer;
    const Engine::Time& _time;

    /// The scene's own, while the cut-scene's is in force.
    std::optional<float> _defaultFogDensity;
    Engine::Handle<Engine::Object> _screen;
    bool _cutsceneEnded = false;
    Engine::Subscriptions _playing;
};

} // namespace Tamberlo
