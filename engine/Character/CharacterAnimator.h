#pragma once

#include "engine/Scene/Component.h"
#include "engine/Scene/Handle.h"

namespace Engine
{

class Animator;
class CharacterActor;
class CharacterStateController;
class NormalMovement;

/// Plays what the character on its object is doing: the animator's states "Idle", "Run", "Jump", "Flip", "Fall" and
/// "Land", or the `animation` of the character's current state when that names one.
class CharacterAnimator : public Component
{
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnUpdate(float seconds) override;

    void OnLanded(float fallSpeed);
    std::string_view Choose(float pace) const;

    Handle<Animator> _animator;
    float _fade = 0.14f;       ///< Seconds from one clip to the next,
    float _quickFade = 0.05f;  ///< and into a jump or a landing.
    float _runPace = 0.08f;    ///< The share of its full speed from which it runs.
    float _slowestRun = 0.55f; ///< How fast the run plays when it barely moves.
    float _landSpeed = 6;      ///< Of the slowest fall that ends in a squash.
    float _fallSpeed = 2.5f;   ///< Below this, losing the ground for a moment does not show.

    Handle<CharacterActor> _actor;
    Handle<CharacterStateController> _controller;
    Handle<NormalMovement> _movement;
    float _sinceLanding = 0;
};

} // namespace Engine
