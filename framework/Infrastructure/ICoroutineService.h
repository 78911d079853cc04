#pragma once

#include "engine/Core/Subscription.h"

namespace Engine
{
class Routine;
}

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

} // namespace Korvane
