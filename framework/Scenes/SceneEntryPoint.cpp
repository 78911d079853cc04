/*
 * Drives a scene from the start of its scope to the end. Initialize starts a coroutine that waits
 * for the derived class to load its content, registers the screens and then reports the scene as
 * ready; Dispose undoes this.
 */
#include "framework/Scenes/SceneEntryPoint.h"

#include "framework/Infrastructure/ICoroutineService.h"
#include "framework/UI/IUIService.h"
#include "framework/UI/UISceneContext.h"
#include "framework/UI/UIScreenFactory.h"

namespace Korvane
{
using namespace Engine;

SceneEntryPoint::SceneEntryPoint(Scope& scope)
    : _uiContext(scope.TryResolve<UISceneContext>()),
      _uiService(scope.Resolve<IUIService>()),
      _uiScreenFactory(scope.Resolve<IUIScreenFactory>()),
      _coroutineService(scope.Resolve<ICoroutineService>())
{
}

void SceneEntryPoint::Initialize()
{
    // Returns while the load is still going on; the handle is kept so that Dispose can give it up.
    _loading = _coroutineService.StartCoroutine(Load());
}

void SceneEntryPoint::Dispose()
{
    // Dropped before the screens are, so that an unfinished load does not register them again
    // afterwards.
    _loading.Reset();
    UnregisterSceneScreens();
    OnDisposed();
}

Routine SceneEntryPoint::Load()
{
    // The flag is set last, because whoever polls Inited takes it to mean that the screens are
    // registered too.
    co_await OnSceneLoaded();
    RegisterSceneScreens();
    OnScreensRegistered();
    _inited = true;
}

void SceneEntryPoint::RegisterSceneScreens()
{
    if (!_uiContext)
        return;
    _uiService.RegisterScreen(_uiScreenFactory.Get(_uiContext->HUD), ScreenIds::Hud, IUIService::HudLayer);
    for (const UILayer& layer : _uiContext->Layers)
        for (const auto& [source, id] : layer.ScreenIdMap.entries)
            _uiService.RegisterScreen(_uiScreenFactory.Get(source), id, layer.layer);
}

void SceneEntryPoint::UnregisterSceneScreens()
{
    if (!_uiContext)
        return;
    _uiService.UnregisterScreen(ScreenIds::Hud);
    for (const UILayer& layer : _uiContext->Layers)
        for (const auto& entry : layer.ScreenIdMap.entries)
            _uiService.UnregisterScreen(entry.second);
}

} // namespace Korvane
