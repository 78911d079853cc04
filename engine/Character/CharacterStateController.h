#pragma once

#include "engine/Core/MathTypes.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Handle.h"

namespace Engine
{

class CharacterBrain;
class CharacterState;

/// In every fixed step, asks the character's brain what to do and has the current state do it.
class CharacterStateController : public Component
{
public:
    void Describe(Fields& fields) override;

    /// Changes state at the start of the next step. Of several, the last holds; one to the current state does nothing.
    void EnqueueTransition(CharacterState& state);
    /// The same for the initial state, which a new character also enters by itself.
    void EnterInitialState();
    /// None before the first step.
    CharacterState* CurrentState() const;

    /// Movement is read as seen from this object, a camera as a rule: forward is the way it faces.
    void SetExternalReference(const Object& reference);
    /// Movement is read as the world's x and z, as it is at first.
    void UseWorldReference() { _reference = {}; }
    /// What movement is read as seen from, if anything.
    const Object* ExternalReference() const { return _reference.Get(); }

private:
    void OnCreate() override;
    void OnActivate() override;

    void Step(float seconds);
    Vec3 DirectionOf(Vec2 movement) const;

    std::string _initialStateName = "NormalMovement"; ///< The type of a component beside this one.
    Handle<CharacterState> _initialState;
    Handle<const Object> _reference;

    Handle<CharacterBrain> _brain;
    Handle<CharacterState> _current;
    Handle<CharacterState> _queued;
};

} // namespace Engine
