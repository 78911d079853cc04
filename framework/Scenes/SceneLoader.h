/*
 * Declares the loader that changes scenes behind the loading view; Load only starts a coroutine,
 * and the progress getters report how far it has come.
 */
#pragma once

#include "engine/Scene/Scenes.h"
#include "framework/Infrastructure/ICoroutineService.h"
#include "framework/Scenes/ISceneLoader.h"

namespace Korvane
{

class ISceneEntryPoint;
class LoadingView;
class UIRoot;

class SceneLoader final : public ISceneLoader
{
public:
    SceneLoader(ICoroutineService& coroutineService, UIRoot& uiRoot, LoadingView& loadingView, Engine::Scenes& scenes);

    bool LoadingInProgress() const override { return _loadingInProgress; }
    float LoadingProgress() const override { return _loadingProgress; }
    void Load(const std::string& name, const SceneParameters& parameters, float startProgress) override;

private:
    // Takes the name and parameters by value: the coroutine outlives the call to Load, whose
    // references may be gone by its next frame.
    Engine::Routine LoadRoutine(std::string name, SceneParameters parameters, float startProgress);
    const ISceneEntryPoint* BuildSceneScope(const SceneParameters& parameters);

    ICoroutineService& _coroutineService;
    Engine::Handle<UIRoot> _uiRoot;
    Engine::Handle<LoadingView> _loadingView;
    Engine::Scenes& _scenes;
    bool _loadingInProgress = false;
    float _loadingProgress = 0;
    // Holds the routine started last.
    Engine::Subscription _load;
};

} // namespace Korvane
