#pragma once

#include "engine/Character/CharacterState.h"
#include "engine/Core/Signal.h"

namespace Engine
{

/// Running, jumping and falling. Landing is the actor's `landed`.
class NormalMovement : public CharacterState
{
public:
    void Describe(Fields& fields) override;

    float RunSpeed() const { return _speed; }

    Signal<> groundJumped;
    Signal<> airJumped;

private:
    void OnCreate() override;
    void OnEnterState() override { ForgetJumps(); }
    void OnUpdateState(const CharacterIntent& intent, float seconds) override;

    void Run(Vec3 direction, float seconds);
    void Fall(bool jumpReleased, float seconds);
    void AnswerJump(bool asked, float seconds);
    void Jump(float height, float seconds);
    bool IsAboutToLand(float seconds) const;
    void ForgetJumps();
    float RisingGravity() const { return 2 * _jumpHeight / (_jumpTime * _jumpTime); }

    float _speed = 7;
    float _startTime = 0.12f; ///< Seconds from rest to full speed,
    float _stopTime = 0.08f;  ///< and back.
    float _airControl = 0.7f; ///< The share of both that is left in the air.
    float _turnRate = 18;     ///< How fast it comes to face its way, per second.

    float _jumpHeight = 2;
    float _jumpTime = 0.38f; ///< Seconds to the top; with the height, this settles gravity.
    float _airJumpHeight = 2;
    int _airJumps = 1;
    float _fallGravity = 1.4f;    ///< Times the rising gravity, on the way down,
    float _releaseGravity = 2.6f; ///< and on the way up once the button is let go,
    float _firmRise = 0.15f;      ///< but not in the first seconds of the rise, so that a tap still clears a gap.
    float _maxFallSpeed = 28;
    float _coyoteTime = 0.1f; ///< Seconds after leaving an edge in which a jump is still one from the ground.
    float _bufferTime = 0.1f; ///< Seconds for which a jump that cannot be made yet is remembered.

    // Seconds left of each; negative once it is over.
    float _coyote = -1;
    float _buffer = -1;
    float _rise = -1; ///< Of the character's own jump, which alone can be cut short,
    float _firm = -1; ///< and of its part that cannot.
    int _airJumpsMade = 0;
};

} // namespace Engine
