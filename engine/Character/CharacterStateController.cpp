#include "engine/Character/CharacterStateController.h"

#include "engine/Character/CharacterActor.h"
#include "engine/Character/CharacterBrain.h"
#include "engine/Character/CharacterState.h"
#include "engine/Core/Fields.h"
#include "engine/Scene/Object.h"

namespace Engine
{

void CharacterStateController::Describe(Fields& fields)
{
    fields.Required("initialState", _initialState);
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

void CharacterStateController::OnActivate()
{
    _brain = &GetObject().Require<CharacterBrain>();
    _steering = GetObject().Require<CharacterActor>().steering.Subscribe([this](float seconds) { Step(seconds); });
}

void CharacterStateController::Step(float seconds)
{
    const CharacterActions actions = _brain ? _brain->Think(seconds) : CharacterActions{};

    if (!_current && !_queued)
        EnterInitialState();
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
    const Vec3 direction = Vec3(movement.x, 0, movement.y) / std::max(glm::length(movement), 1.0f);
    // By its right, which a camera still has when it looks straight down.
    return _reference ? Yaw(YawOf(_reference->Rotation() * Axis::Right) - 90) * direction : direction;
}

} // namespace Engine
