#pragma once

#include "engine/Character/CharacterActor.h"
#include "engine/Character/CharacterState.h"

namespace Korvane
{

/// Holds the character where it is, whatever happens to the ground.
class HeldState : public Engine::CharacterState
{
private:
    void OnEnterState() override { Hold(true); }
    void OnExitState() override { Hold(false); }

    void Hold(bool held)
    {
        Actor().SetKinematic(held);
        Actor().SetAlwaysNotGrounded(held);
    }
};

class FailedPlayerState final : public HeldState
{
};

class PlayerDanceState final : public HeldState
{
};

} // namespace Korvane
