/*
 * Registers the core services of the root scope, one small function per concern, for
 * GameLifetimeScope to call in its start order. Most entries pair a class with the interface by
 * which other code asks for it. Objects that live in the scene, such as the cameras, the UI root
 * and the pause handler, are instead made by a callback that returns a reference to the component.
 */
#include "framework/AssetManagement/AssetProvider.h"
#include "framework/Camera/Cameras.h"
#include "framework/Commands/CommandProcessor.h"
#include "framework/Environment/DeviceEnvironmentService.h"
#include "framework/Infrastructure/ConfigurationProvider.h"
#include "framework/Infrastructure/CoroutineService.h"
#include "framework/Infrastructure/DefaultConfiguration.h"
#include "framework/Infrastructure/GameConfiguration.h"
#include "framework/Infrastructure/KorvanePathes.h"
#include "framework/Infrastructure/ObjectInjector.h"
#include "framework/Input/InputConfiguration.h"
#include "framework/Input/InputService.h"
#include "framework/Input/PCInputHandler.h"
#include "framework/Localization/LocalizationData.h"
#include "framework/Logging/ConsoleLoggingService.h"
#include "framework/Notification/AlarmService.h"
#include "framework/Pause/PauseService.h"
#include "framework/Pool/PoolLocator.h"
#include "framework/Saving/PreferencesSavingService.h"
#include "framework/Scenes/SceneLoader.h"
#include "framework/Sound/SoundModel.h"
#include "framework/Sound/SoundServices.h"
#include "framework/Time/TimeService.h"
#include "framework/Time/TimerService.h"
#include "framework/UI/LoadingView.h"
#include "framework/UI/UIRoot.h"
#include "framework/UI/UIScreenFactory.h"
#include "framework/UI/UIService.h"
#include "game/Bootstrap/RootRegistrations.h"

namespace Tamberlo
{
using namespace Engine;
using namespace Korvane;

namespace
{

/// The singleton is the `T` on one copy of the template, made when it is first asked for.
template <class T>
void TemplateComponent(ScopeBuilder& builder, std::string_view path)
{
    // The callback keeps only a view of the path, so the text behind it must still exist when the
    // component is first asked for. The copy isn't marked to outlive scenes here: GameLoader does
    // that for the UI root and both cameras, and a new component of this kind needs the same care
    // if it is to survive a scene load.
    builder.Provided<T>([path](Scope& scope) -> T& { return scope.Resolve<Spawner>().Spawn<T>(path); });
}

} // namespace

// The defaults are registered as types of their own, so GameLoader::Initialize can read the frame
// rate from one before any remote configuration has arrived.
void RegisterConfigs(ScopeBuilder& builder)
{
    builder.Singleton<DefaultGameConfiguration>();
    builder.Singleton<DefaultLoggingConfiguration>();
    builder.Singleton<DefaultInputConfiguration>();
    // The sound configuration is read straight from the assets, not through a default record as
    // the others are.
    builder.Made<SoundConfiguration>(
        [](Scope& scope) { return scope.Resolve<Assets>().Read<SoundConfiguration>(SoundConfiguration::Path); });
    // Holds the records in force: GameLoader's Settle registers them here, and LoadFirstScene
    // reads the game configuration back.
    builder.Singleton<ConfigurationProvider, IConfigurationProvider>();
}

void ConfigureObjectInjector(ScopeBuilder& builder)
{
    builder.Singleton<ObjectInjector>();
}

void ConfigureTime(ScopeBuilder& builder)
{
    builder.Singleton<TimeService, ITimeService>();
}

void ConfigureSettings(ScopeBuilder& builder)
{
    builder.Singleton<GameSettingsModel>();
    builder.Singleton<LocalizationData>();
}

// GameLoader loads the save through this interface in its first awaited step.
void ConfigureSaving(ScopeBuilder& builder)
{
    builder.Singleton<PreferencesSavingService, ISavingService>();
}

// The service must have had its Init called before its answers are used, which GameLoader does
// early in the start-up.
void ConfigureEnvironment(ScopeBuilder& builder)
{
    builder.Singleton<DeviceEnvironmentService, IEnvironmentService>();
    builder.Singleton<EnvironmentModel>();
}

void ConfigurePause(ScopeBuilder& builder)
{
    builder.Singleton<PauseService, IPauseService>();
    builder.Provided<ApplicationPauseHandler>(
        [](Scope& scope) -> ApplicationPauseHandler&
        {
            const Spawner& spawner = scope.Resolve<Spawner>();
            Object& object = spawner.Create("Application Pause Handler");
            // The scope hands out the same component for the whole run, so its object must not go
            // away with a scene.
            object.KeepAcrossScenes();
            return spawner.Add<ApplicationPauseHandler>(object);
        });
}

// Both cameras come from templates as separate objects. GameLoader::InitializeCameras later stacks
// the UI camera on the main one.
void ConfigureCameras(ScopeBuilder& builder)
{
    TemplateComponent<MainCamera>(builder, KorvanePathes::MainCamera);
    TemplateComponent<UICamera>(builder, KorvanePathes::UiCamera);
}

// InitializeUI asks for the root and the loading view before the first awaited step, so neither
// may depend on anything that those steps set up.
void ConfigureUI(ScopeBuilder& builder)
{
    TemplateComponent<UIRoot>(builder, KorvanePathes::UiRoot);
    TemplateComponent<LoadingView>(builder, KorvanePathes::UiLoadingView);
    // Scoped, unlike the rest of the UI, so the factory belongs to the scope it is resolved from.
    // Screens that GameLoader registers get theirs from the root scope and can therefore outlast a
    // scene.
    builder.Scoped<UIScreenFactory, IUIScreenFactory>();
    builder.Singleton<UIService, IUIService>();
}

void ConfigureInput(ScopeBuilder& builder)
{
    builder.Singleton<PCInputHandler>();
    builder.Singleton<InputService, IInputService>();
}

void ConfigureAssetProvider(ScopeBuilder& builder)
{
    builder.Singleton<AssetProvider>();
}

void ConfigureSceneLoading(ScopeBuilder& builder)
{
    builder.Singleton<SceneLoader, ISceneLoader>();
}

// GameLoader wraps this service in a Logger with its own tag to report the shader count.
void ConfigureLogging(ScopeBuilder& builder)
{
    builder.Singleton<ConsoleLoggingService, ILoggingService>();
}

// Runs GameLoader's start-up routine, which spreads its work over many frames.
void ConfigureCoroutineRunner(ScopeBuilder& builder)
{
    builder.Singleton<CoroutineService, ICoroutineService>();
}

void ConfigureCommandProcessor(ScopeBuilder& builder)
{
    builder.Singleton<CommandProcessor, ICommandProcessor>();
}

void ConfigureSound(ScopeBuilder& builder)
{
    builder.Singleton<MusicService, IMusicService>();
    builder.Singleton<UiSoundService>();
    builder.Singleton<SoundModel>();
}

void ConfigureTimers(ScopeBuilder& builder)
{
    builder.Singleton<TimerService, ITimerService>();
}

void ConfigurePools(ScopeBuilder& builder)
{
    builder.Singleton<PoolLocator, IPoolLocator>();
}

void ConfigureAlarm(ScopeBuilder& builder)
{
    builder.Singleton<AlarmService, IAlarmService>();
}

} // namespace Tamberlo
