#pragma once

#include "engine/Container/Lifecycle.h"
#include "engine/Container/Scope.h"
#include "engine/Core/Signal.h"
#include "engine/Scene/Routine.h"

namespace Korvane
{

class ICoroutineService;
class IUIScreenFactory;
class IUIService;
struct UISceneContext;

class ISceneEntryPoint
{
public:
    virtual ~ISceneEntryPoint() = default;

    /// The loading view stays up until this is true.
    virtual bool Inited() const = 0;
};

/// Loads a scene's content, then registers its screens; unregisters them when the scene's scope ends.
class SceneEntryPoint : public ISceneEntryPoint, public Engine::IInitializable, public Engine::IDisposable
{
public:
    explicit SceneEntryPoint(Engine::Scope& scope);

    void Initialize() override;
    void Dispose() override;
    bool Inited() const override { return _inited; }

protected:
    /// The scene's loading routine.
    virtual Engine::Routine OnSceneLoaded() = 0;
    virtual void OnScreensRegistered() {}
    virtual void OnDisposed() {}

private:
    Engine::Routine Load();
    void RegisterSceneScreens();
    void UnregisterSceneScreens();

    /// None in a scene without screens.
    const UISceneContext* _uiContext;
    IUIService& _uiService;
    IUIScreenFactory& _uiScreenFactory;
    ICoroutineService& _coroutineService;
    bool _inited = false;
    Engine::Subscription _loading;
};

} // namespace Korvane
