#pragma once

#include "engine/Container/ScopeBuilder.h"
#include "engine/Core/Fields.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "framework/Logging/ILoggingService.h"
#include "framework/Modules/Utils/TextUtils.h"
#include "framework/Scenes/ISceneLoader.h"
#include "framework/UI/UISceneContext.h"

namespace Korvane
{

/// Placed in a scene, it says what the scene's scope holds. The scene's own objects exist before that scope and are
/// injected by the root scope; whatever needs the scene's services is spawned by its entry point.
class SceneLifetimeScope : public Engine::Component
{
public:
    void Describe(Engine::Fields& fields) override { fields("uiContext", _uiContext); }
    void Construct(ILoggingService& loggingService) { _loggingService = &loggingService; }

    /// A derived scope calls this first, and registers its entry point as `ISceneEntryPoint` last.
    virtual void Configure(Engine::ScopeBuilder& builder)
    {
        if (_uiContext)
            builder.Made<UISceneContext>([context = _uiContext](Engine::Scope&) { return *context; });
    }

    virtual void Run(const SceneParameters&)
    {
        _loggingService->Log("Scene Lifetime Scope runned", TextUtils::ToUpper(GetObject().Name()));
    }

private:
    Engine::Asset<UISceneContext> _uiContext;
    ILoggingService* _loggingService = nullptr;
};

} // namespace Korvane
