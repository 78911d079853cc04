/*
 * Runs routines on an object created for them, so that callers need no component of their own.
 */
#include "framework/Infrastructure/CoroutineService.h"

#include "engine/Scene/Object.h"
#include "engine/Scene/Routine.h"
#include "engine/Scene/Spawner.h"

namespace Korvane
{

CoroutineService::CoroutineService(const Engine::Spawner& spawner)
    : _coroutineRunner(&spawner.Add<CoroutineRunner>(spawner.Create("Coroutine Runner")))
{
    // Otherwise the runner would go with its scene, and the routines with it.
    _coroutineRunner->GetObject().KeepAcrossScenes();
}

Engine::Subscription CoroutineService::StartCoroutine(Engine::Routine routine)
{
    return _coroutineRunner->TokenFor(_coroutineRunner->StartRoutine(std::move(routine)));
}

} // namespace Korvane
