#pragma once

#include "engine/Scene/Component.h"
#include "engine/Scene/Handle.h"
#include "engine/Scene/Routine.h"
#include "engine/Scene/Spawner.h"

namespace Korvane
{

/// Runs the routines of services, across scene loads.
class ICoroutineService
{
public:
    virtual ~ICoroutineService() = default;

    /// Runs the routine at once up to its first wait. It stops when the handle dies, so a service that keeps the
    /// handle as a member is never resumed after its end.
    virtual Engine::Subscription StartCoroutine(Engine::Routine routine) = 0;
    void StopCoroutine(Engine::Subscription& handle) { handle.Reset(); }
};

class CoroutineRunner final : public Engine::Component
{
};

class CoroutineService final : public ICoroutineService
{
public:
    explicit CoroutineService(const Engine::Spawner& spawner)
        : _coroutineRunner(&spawner.Add<CoroutineRunner>(spawner.Create("Coroutine Runner")))
    {
        _coroutineRunner->GetObject().KeepAcrossScenes();
    }

    Engine::Subscription StartCoroutine(Engine::Routine routine) override
    {
        return _coroutineRunner->TokenFor(_coroutineRunner->StartRoutine(std::move(routine)));
    }

private:
    Engine::Handle<CoroutineRunner> _coroutineRunner;
};

} // namespace Korvane
