/*
 * Turns what the character does into one animator state per frame. Signals start the clips for
 * jumps, launches, hard landings and teleports at once; each update then asks `Choose` what should
 * play, and fades only if that differs from the current state. `Choose` therefore has to keep
 * naming a clip that a signal started for as long as it should last.
 */
#include "engine/Character/CharacterAnimator.h"

#include "engine/Animation/Animator.h"
#include "engine/Character/CharacterActor.h"
#include "engine/Character/CharacterStateController.h"
#include "engine/Character/NormalMovement.h"
#include "engine/Core/Math.h"
#include "engine/Scene/Linker.h"

namespace Engine
{
namespace
{

constexpr std::string_view Idle = "Idle";
constexpr std::string_view Run = "Run";
constexpr std::string_view Jump = "Jump";
constexpr std::string_view Flip = "Flip";
constexpr std::string_view Fall = "Fall";
constexpr std::string_view Land = "Land";

} // namespace

void CharacterAnimator::Describe(Fields& fields)
{
    fields.Required("animator", _animator)("fade", _fade)("quickFade", _quickFade);
    fields("runPace", _runPace)("slowestRun", _slowestRun)("landSpeed", _landSpeed)("fallSpeed", _fallSpeed);
}

void CharacterAnimator::OnCreate()
{
    _actor = &GetObject().Require<CharacterActor>();
    _controller = &GetObject().Require<CharacterStateController>();
    _movement = &GetObject().Require<NormalMovement>();

    Listen(_movement->groundJumped, [this] { _animator->CrossFade(Jump, _quickFade); });
    Listen(_actor->launched, [this] { _animator->CrossFade(Jump, _quickFade); });
    Listen(_movement->airJumped, [this] { _animator->CrossFade(Flip, _quickFade); });
    Listen(_actor->landed, [this](float fallSpeed) { OnLanded(fallSpeed); });
    Listen(_actor->teleported, [this] { _animator->Play(Idle); });
}

void CharacterAnimator::OnUpdate(float seconds)
{
    _sinceLanding += seconds;
    // Momentum is left out, so a character that is merely knocked along does not run.
    const float pace = glm::length(ProjectOnPlane(_actor->OwnVelocity(), Axis::Up)) / _movement->RunSpeed();
    // With `_slowestRun` at 0.55, half the full speed plays the run at 0.775; beyond full speed it
    // stays at 1.
    _animator->SetSpeed(Run, glm::mix(_slowestRun, 1.0f, std::min(pace, 1.0f)));
    if (const std::string_view state = Choose(pace); state != _animator->CurrentState())
        _animator->CrossFade(state, _fade);
}

void CharacterAnimator::OnLanded(float fallSpeed)
{
    if (fallSpeed < _landSpeed)
        return;
    _animator->CrossFade(Land, _quickFade);
    _sinceLanding = 0;
}

std::string_view CharacterAnimator::Choose(float pace) const
{
    // A state's own animation outranks all the rules below, jumps and landings included.
    if (const CharacterState* state = _controller->CurrentState(); state && !state->animation.empty())
        return state->animation;

    const std::string_view current = _animator->CurrentState();
    const bool playing = !_animator->IsFinished();
    if (_actor->IsGrounded())
    {
        // A runner only dips into the squash, and strides on.
        const bool runs = pace > _runPace;
        if (current == Land && playing && (!runs || _sinceLanding < _quickFade))
            return Land;
        return runs ? Run : Idle;
    }

    const float rise = _actor->Velocity().y;
    // A flip that has finished gives way to the fall at once, while a finished jump is held as
    // long as the character rises.
    if ((current == Flip && playing) || (current == Jump && (playing || rise > 0)))
        return current;
    // No signal announced this loss of ground. With `_fallSpeed` at 2.5, a vertical speed of -1
    // keeps the ground clip, -3 shows the fall and 3 the jump.
    if (current == Idle || current == Run)
        return rise > _fallSpeed ? Jump : rise < -_fallSpeed ? Fall : current;
    return Fall;
}

} // namespace Engine
