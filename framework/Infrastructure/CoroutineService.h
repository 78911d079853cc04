/*
 * Declares the service that starts routines on a runner component and returns a subscription for
 * each.
 */
#pragma once

#include "engine/Scene/Component.h"
#include "engine/Scene/Handle.h"
#include "framework/Infrastructure/ICoroutineService.h"

namespace Engine
{
class Spawner;
}

namespace Korvane
{

// Empty because starting routines and making tokens come from the base class.
class CoroutineRunner final : public Engine::Component
{
};

class CoroutineService final : public ICoroutineService
{
public:
    explicit CoroutineService(const Engine::Spawner& spawner);

    Engine::Subscription StartCoroutine(Engine::Routine routine) override;

private:
    Engine::Handle<CoroutineRunner> _coroutineRunner;
};

} // namespace Korvane
