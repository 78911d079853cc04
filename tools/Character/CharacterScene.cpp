/*
 * Starts an application on the character test scene. LaunchCharacterScene launches a scope made of
 * the game's own registration functions, prepares by hand the services that the scene relies on,
 * and loads the scene last.
 */
#include "tools/Character/CharacterScene.h"

#include "engine/Application.h"
#include "framework/Camera/Cameras.h"
#include "framework/Environment/IEnvironmentService.h"
#include "framework/Player/PlayerEffects.h"
#include "framework/Scenes/ISceneLoader.h"
#include "framework/UI/LoadingView.h"
#include "framework/UI/UIRoot.h"
#include "game/Bootstrap/RootRegistrations.h"
#include "services/OutsideServices.h"
#include "tools/DeveloperComponents.h"

namespace Tamberlo
{
using namespace Engine;
using namespace Korvane;
namespace
{

void Configure(ScopeBuilder& builder)
{
    Services::RegisterOutsideServices(builder);
    // The functions share one signature, so a plain list can hold them; they run in the order
    // written.
    for (const auto configure :
         {RegisterConfigs, ConfigureTime, ConfigureSettings, ConfigureSaving, ConfigureEnvironment, ConfigurePause,
          ConfigureCameras, ConfigureUI, ConfigureInput, ConfigureAssetProvider, ConfigureSceneLoading,
          ConfigureLogging, ConfigureCoroutineRunner, ConfigureCommandProcessor, ConfigureSound, ConfigurePools,
          ConfigurePlayer})
        configure(builder);
}

} // namespace

void LaunchCharacterScene(Application& application)
{
    RegisterDeveloperComponents(application.Components());
    application.Launch(Configure);

    application.Get<IEnvironmentService>().Init();
    // The camera and the interface exist before the scene does, and are marked to outlive the
    // change to it.
    application.Get<MainCamera>().GetObject().KeepAcrossScenes();
    application.Get<UIRoot>().GetObject().KeepAcrossScenes();
    // Done before the load below, so that the view is in place when loading begins.
    application.Get<UIRoot>().SetLoadingView(application.Get<LoadingView>());
    CreatePlayerEffectPools(application.InnermostScope());
    application.Get<ISceneLoader>().Load("Character Test", {}, 0);
}

} // namespace Tamberlo
