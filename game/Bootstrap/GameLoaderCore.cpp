/*
 * Holds the start-up steps for the save, environment, timers, configuration, cameras, input and
 * shaders. All but the first wait a frame before working, which lets the loading view be drawn
 * between them. Most end by reporting their stage, which moves the bar and sends an analytics
 * event.
 */
#include "engine/Assets/Assets.h"
#include "engine/Canvas/Canvas.h"
#include "engine/Render/Renderer.h"
#include "framework/AssetManagement/AssetProvider.h"
#include "framework/Camera/Cameras.h"
#include "framework/Cloud/CloudKeys.h"
#include "framework/Environment/IEnvironmentService.h"
#include "framework/Infrastructure/DefaultConfiguration.h"
#include "framework/Infrastructure/GameConfiguration.h"
#include "framework/Infrastructure/KorvanePathes.h"
#include "framework/Input/IInputService.h"
#include "framework/Input/InputConfiguration.h"
#include "framework/Logging/ILoggingService.h"
#include "framework/Saving/ISavingService.h"
#include "framework/Time/ITimerService.h"
#include "framework/UI/LoadingView.h"
#include "framework/UI/UIRoot.h"
#include "game/Bootstrap/GameLoader.h"

namespace Tamberlo
{
using namespace Engine;
using namespace Korvane;

Routine GameLoader::InitializeProgress()
{
    // No frame is awaited before this, because the save must be loaded before any model starts.
    Get<ISavingService>().Load();
    SetLoadingStageCompleted(LoadingStage::PROGRESS);
    co_return;
}

Routine GameLoader::InitializeEnvironment()
{
    co_await NextFrame();
    Get<IEnvironmentService>().Init();
}

Routine GameLoader::InitializeTimers()
{
    co_await NextFrame();
    Get<ITimerService>().Init();
}

Routine GameLoader::InitializeGameConfiguration()
{
    co_await NextFrame();
    // The returned record isn't needed here: settling it puts it in the provider, where
    // LoadFirstScene finds it.
    Settle<GameConfiguration>(CloudKeys::GameConfiguration);
    SetLoadingStageCompleted(LoadingStage::GAME_CONFIGURATION);
}

Routine GameLoader::InitializeCameras()
{
    co_await NextFrame();
    Camera& mainCamera = *Get<MainCamera>().Camera;
    Camera& uiCamera = *Get<UICamera>().Camera;
    // The UI camera becomes an overlay before it joins the main camera's stack, so that it draws
    // on top of the main view instead of as a view of its own.
    uiCamera.renderType = CameraRenderType::Overlay;
    mainCamera.AddToStack(uiCamera);
    // Both cameras are kept, since the stack and the canvas below go on referring to them after
    // the first scene loads.
    mainCamera.GetObject().KeepAcrossScenes();
    uiCamera.GetObject().KeepAcrossScenes();
    Get<UIRoot>().GetCanvas().SetCamera(uiCamera);
    Get<UIRoot>().GetObject().SetLocalScale(Vec3{1});
    SetLoadingStageCompleted(LoadingStage::CAMERAS);
}

Routine GameLoader::ApplyDebugOverrides()
{
    co_await NextFrame();
}

Routine GameLoader::InitializeInput()
{
    co_await NextFrame();
    const auto& configuration = Settle<InputConfiguration>(CloudKeys::InputConfiguration);
    // Valid only after InitializeEnvironment, which initializes the service asked here.
    const bool mobile = Get<IEnvironmentService>().IsMobile();
    Get<IInputService>().SetSensitivityMultiplier(mobile ? configuration.mobileSensitivityMultiplier
                                                         : configuration.pcSensitivityMultiplier);
    SetLoadingStageCompleted(LoadingStage::INPUT);
}

Routine GameLoader::InitializeShaders()
{
    constexpr int Batches = 6;
    co_await NextFrame();
    // Without a collection nothing is warmed up, but the stage is still reported as completed.
    if (const auto collection = Get<IAssetProvider>().Load<ShaderCollection>(KorvanePathes::MainShadersCollection))
    {
        Renderer& renderer = Get<Renderer>();
        const std::size_t shaderCount = collection->shaders.size();
        if (!renderer.IsWarmedUp(*collection))
        {
            for (int batch = 0; batch < Batches; ++batch)
            {
                // Integer division can leave a remainder: 20 shaders give six batches of 3, or 18
                // in all, and fewer than six shaders give batches of 0.
                renderer.WarmUp(*collection, shaderCount / Batches);
                // Adds 0.00 to 0.05 to the progress of the presents stage, so the shaders stage
                // must lie at least 0.05 above it or the bar would step back. More batches would
                // need a wider gap.
                Get<LoadingView>().SetLoadingProgress(ProgressOf(LoadingStage::PRESENTS).progress + batch / 100.0f);
                co_await NextFrame();
            }
            // Asks for the full count, so that what the division left over is covered too.
            renderer.WarmUp(*collection, shaderCount);
        }
        Logger(Get<ILoggingService>(), "GAME LOADER").Log("Shaders loaded: {0}", shaderCount);
    }
    SetLoadingStageCompleted(LoadingStage::SHADERS);
}

} // namespace Tamberlo
