#pragma once

#include "engine/Character/CharacterActions.h"
#include "engine/Scene/Component.h"

namespace Engine
{

class CharacterActor;

/// The base of whatever steers a character in a player's place. The `CharacterBrain` on the same object runs it.
class AIBehaviour : public Component
{
protected:
    /// Before the first update of each spell in charge.
    virtual void OnEnterBehaviour() {}
    /// In every fixed step. What it leaves in `_actions` is what the character does.
    virtual void OnUpdateBehaviour(float seconds) = 0;

    void ResetActions() { _actions = {}; }
    void SetJump(bool jump) { _actions.jump = jump; }
    /// The character on this object.
    CharacterActor& Actor() const;

    CharacterActions _actions;

private:
    friend class CharacterBrain;
};

} // namespace Engine
