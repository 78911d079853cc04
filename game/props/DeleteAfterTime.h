/*
 * Starts a routine that waits out the delay, three seconds by default, and then destroys the
 * object.
 */
#pragma once

#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/Routine.h"

namespace Tamberlo
{

/// Destroys its object a while after it starts.
class DeleteAfterTime final : public Engine::Component
{
public:
    void Describe(Engine::Fields& fields) override { fields("timeBeforeDelete", _timeBeforeDelete); }

private:
    void OnStart() override { StartRoutine(DeleteAfterTimeCoroutine()); }

    Engine::Routine DeleteAfterTimeCoroutine()
    {
        // The delay is read once, as the wait begins, so changing the field later does not move
        // the end.
        co_await Engine::Seconds(_timeBeforeDelete);
        GetObject().Destroy();
    }

    float _timeBeforeDelete = 3;
};

} // namespace Tamberlo
