/*
 * Runs one state at a time from the actor's steering signal. Each step asks the brain for actions,
 * carries out a queued transition, then updates the current state with the movement turned into a
 * world direction. Requests only fill a queue of one, so a state can ask for its successor during
 * its own update and still finish that update.
 */
#include "engine/Character/CharacterStateController.h"

#include "engine/Assets/Assets.h"
#include "engine/Character/CharacterActor.h"
#include "engine/Character/CharacterBrain.h"
#include "engine/Character/CharacterState.h"
#include "engine/Core/Math.h"
#include "engine/Scene/Object.h"

namespace Engine
{

void CharacterStateController::Describe(Fields& fields)
{
    fields("initialState", _initialStateName);
}

void CharacterStateController::EnqueueTransition(CharacterState& state)
{
    _queued = &state;
}

void CharacterStateController::EnterInitialState()
{
    _queued = _initialState;
}

CharacterState* CharacterStateController::CurrentState() const
{
    return _current.Get();
}

void CharacterStateController::SetExternalReference(const Object& reference)
{
    _reference = &reference;
}

void CharacterStateController::OnCreate()
{
    _brain = &GetObject().Require<CharacterBrain>();
    for (const auto& component : GetObject().Components())
        if (component->TypeName() == _initialStateName)
            _initialState = dynamic_cast<CharacterState*>(component.get());
    if (!_initialState)
        throw ContentError("initialState: there is no state \"" + _initialStateName + "\" on this object");
}

void CharacterStateController::OnActivate()
{
    ListenWhileActive(GetObject().Require<CharacterActor>().steering, [this](float seconds) { Step(seconds); });
}

void CharacterStateController::Step(float seconds)
{
    const CharacterActions actions = _brain ? _brain->Think(seconds) : CharacterActions{};

    if (!_current && !_queued)
        EnterInitialState();
    // The queue is emptied before the callbacks run, so a transition queued from within
    // OnExitState or OnEnterState survives until the next step.
    if (const Handle<CharacterState> next = std::exchange(_queued, {}); next && next != _current)
    {
        if (_current)
            _current->OnExitState();
        _current = next;
        next->OnEnterState();
    }
    if (_current)
        _current->OnUpdateState({actions, DirectionOf(actions.movement)}, seconds);
}

Vec3 CharacterStateController::DirectionOf(Vec2 movement) const
{
    // Dividing by at least 1 shortens diagonals without boosting a light push: (1, 1) becomes
    // about (0.71, 0.71), while (0.5, 0) stays as it is.
    const Vec3 direction = Vec3(movement.x, 0, movement.y) / std::max(glm::length(movement), 1.0f);
    // By its right, which a camera still has when it looks straight down.
    return _reference ? Yaw(YawOf(_reference->Right()) - 90) * direction : direction;
}

} // namespace Engine
