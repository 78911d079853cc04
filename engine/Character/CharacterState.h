#pragma once

#include "engine/Character/CharacterActions.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Handle.h"

namespace Engine
{

class CharacterActor;

/// A character's actions in one step, with the movement turned into the world.
struct CharacterIntent
{
    CharacterActions actions;
    Vec3 direction{0}; ///< Level, and 1 long at most.
};

/// One way for a character to behave, on the character's own object. Its state controller runs one at a time.
class CharacterState : public Component
{
public:
    void Describe(Fields& fields) override;

    /// The animator's state that is played throughout; when empty, the clips follow the movement.
    std::string animation;

protected:
    virtual void OnEnterState() {}
    virtual void OnExitState() {}
    /// In every fixed step, before the actor moves.
    virtual void OnUpdateState(const CharacterIntent& /*intent*/, float /*seconds*/) {}

    /// The character on this object.
    CharacterActor& Actor() const;

private:
    friend class CharacterStateController;

    mutable Handle<CharacterActor> _actor;
};

} // namespace Engine
