/*
 * Answers each `Think` from the behaviour while that is active, and otherwise from the input.
 * Presses of the jump button collect in `_jumpPressed` until a `Think` that reads the input takes
 * them.
 */
#include "engine/Character/CharacterBrain.h"

#include "engine/Character/AIBehaviour.h"
#include "engine/Character/CharacterInput.h"
#include "engine/Core/Fields.h"
#include "engine/Scene/Object.h"

namespace Engine
{

void CharacterBrain::Describe(Fields& fields)
{
    fields("movementAction", _movementAction)("jumpAction", _jumpAction);
}

CharacterActions CharacterBrain::Think(float seconds)
{
    AIBehaviour* behaviour = _behaviour.Get();
    // Stores the new answer and yields the old one, so a behaviour that was inactive for a step is
    // entered anew.
    const bool wasBehaving = std::exchange(_behaving, behaviour && behaviour->IsActive());
    if (_behaving)
    {
        if (!wasBehaving)
            behaviour->OnEnterBehaviour();
        behaviour->OnUpdateBehaviour(seconds);
        return behaviour->_actions;
    }
    if (!_input)
        return {};

    WatchJumpButton();
    // Taking the press clears it, so one tap asks for a jump in a single step.
    return {_input->GetVector2(_movementAction), std::exchange(_jumpPressed, false), !_jumpHeld};
}

void CharacterBrain::OnStart()
{
    _behaviour = GetObject().Get<AIBehaviour>();
    _input = GetObject().Get<CharacterInput>();
}

/// On a fast display most frames have no fixed step, and a tap may begin and end between two of them.
void CharacterBrain::OnUpdate(float)
{
    if (_input)
        WatchJumpButton();
}

void CharacterBrain::WatchJumpButton()
{
    const bool held = _input->GetBool(_jumpAction);
    // Only the change from up to down counts, and an earlier press not yet taken is kept.
    _jumpPressed |= held && !_jumpHeld;
    _jumpHeld = held;
}

} // namespace Engine
