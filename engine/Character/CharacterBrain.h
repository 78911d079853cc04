#pragma once

#include "engine/Character/CharacterActions.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Handle.h"

namespace Engine
{

class AIBehaviour;
class CharacterInput;

/// Decides a character's actions: by the active `AIBehaviour` on its object, or else by the `CharacterInput` there.
/// With neither, the character stands still.
class CharacterBrain : public Component
{
public:
    void Describe(Fields& fields) override;

    /// The actions of the fixed step that is beginning.
    CharacterActions Think(float seconds);

private:
    void OnStart() override;
    void OnUpdate(float seconds) override;

    void WatchJumpButton();

    std::string _movementAction = "Movement";
    std::string _jumpAction = "Jump";

    Handle<AIBehaviour> _behaviour;
    Handle<CharacterInput> _input;
    bool _behaving = false;
    bool _jumpHeld = false;
    bool _jumpPressed = false; ///< Since the last step.
};

} // namespace Engine
