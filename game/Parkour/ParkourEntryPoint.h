#pragma once

#include "engine/Container/Scope.h"
#include "framework/Scenes/SceneEntryPoint.h"

namespace Tamberlo
{

/// Loads the run, a step a frame. It touches each service once, so it asks the scope for each where it needs it.
class ParkourEntryPoint final : public Korvane::SceneEntryPoint
{
public:
    explicit ParkourEntryPoint(Engine::Scope& scope) : SceneEntryPoint(scope), _objectResolver(scope) {}

private:
    Engine::Routine OnSceneLoaded() override;
    void OnScreensRegistered() override;
    /// Shows the progress, and lets a frame pass.
    Engine::Seconds Advance(float progress);

    void SettleConfiguration();
    void LoadLevelElements();
    void CreatePools();
    void SpawnPlayer();

    template <class T>
    T& Get()
    {
        return _objectResolver.Resolve<T>();
    }

    Engine::Scope& _objectResolver;
};

} // namespace Tamberlo
