/*
 * Runs a scene change as a coroutine spread over frames: it shows the loading view, moves the bar
 * while the scene is read, opens the scene's scope and waits for its entry point before it hides
 * the view. The two progress fields are kept up to date on the way, for callers that poll them.
 */
#include "framework/Scenes/SceneLoader.h"

#include "framework/Scenes/SceneEntryPoint.h"
#include "framework/Scenes/SceneLifetimeScope.h"
#include "framework/UI/LoadingView.h"
#include "framework/UI/UIRoot.h"

namespace Korvane
{
using namespace Engine;

namespace
{

/// The rest of the bar belongs to the scene's entry point.
constexpr float SceneLoadedProgress = 0.8f;

} // namespace

SceneLoader::SceneLoader(ICoroutineService& coroutineService, UIRoot& uiRoot, LoadingView& loadingView, Scenes& scenes)
    : _coroutineService(coroutineService), _uiRoot(&uiRoot), _loadingView(&loadingView), _scenes(scenes)
{
}

void SceneLoader::Load(const std::string& name, const SceneParameters& parameters, float startProgress)
{
    if (name != _scenes.ActiveName())
        _load = _coroutineService.StartCoroutine(LoadRoutine(name, parameters, startProgress));
}

Routine SceneLoader::LoadRoutine(std::string name, SceneParameters parameters, float startProgress)
{
    _loadingInProgress = true;
    _uiRoot->ShowLoadingView();
    _scenes.Load(name);
    while (_scenes.IsLoading())
    {
        // With a start of 0.2, a half-read scene puts the bar at 0.5 and a fully read one at 0.8.
        _loadingProgress = glm::mix(startProgress, SceneLoadedProgress, _scenes.Progress());
        _loadingView->SetLoadingProgress(_loadingProgress);
        co_await NextFrame();
    }

    // A scene that could not be read has been logged, and has left the old one in place.
    const ISceneEntryPoint* entryPoint = _scenes.ActiveName() == name ? BuildSceneScope(parameters) : nullptr;
    while (entryPoint && !entryPoint->Inited())
        co_await NextFrame();
    co_await NextFrame();

    _uiRoot->HideLoadingView();
    _loadingInProgress = false;
    _loadingProgress = 0;
}

// Null means that there is nothing to wait for: the scene has no root, no lifetime scope component
// or no registered entry point.
const ISceneEntryPoint* SceneLoader::BuildSceneScope(const SceneParameters& parameters)
{
    const Object* root = _scenes.ActiveRoot();
    SceneLifetimeScope* sceneScope = root ? root->GetInChildren<SceneLifetimeScope>() : nullptr;
    if (!sceneScope)
        return nullptr;
    // The scope must be open before the entry point can be resolved from it.
    Scope& scope = _scenes.OpenScope([&](ScopeBuilder& builder) { sceneScope->Configure(builder); });
    sceneScope->Run(parameters);
    return scope.TryResolve<ISceneEntryPoint>();
}

} // namespace Korvane
