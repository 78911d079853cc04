/*
 * Plays the sounds of the player's jumps, on events from the movement state, and of steps, on
 * calls to OnFootstep.
 */
#include "framework/Player/PlayerSounds.h"

#include "engine/Assets/Assets.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Character/CharacterActor.h"
#include "engine/Character/NormalMovement.h"
#include "engine/Scene/Linker.h"
#include "framework/Sound/SoundModel.h"

namespace Korvane
{
using namespace Engine;

void PlayerSounds::Construct(SoundModel& soundModel, Audio& audio, Random& random)
{
    _soundModel = &soundModel;
    _audio = &audio;
    // Step clips are picked with this component's own fork, not with the generator passed in.
    _random = random.Fork();
}

void PlayerSounds::Describe(Fields& fields)
{
    fields.Required("actor", _actor).Required("movement", _movement).Required("jumpSource", _jumpSource);
    fields("airJumpSource", _airJumpSource)("landSource", _landSource)("stepClips", _stepClips);
    // OnFootstep picks from the list without checking it, so an empty one has to be caught here.
    fields.Require("stepClips", !_stepClips.empty(), "must not be empty");
}

void PlayerSounds::OnFootstep(float clipWeight)
{
    // The volume is looked up at each step, so a changed setting applies from the next one.
    if (clipWeight > 0.5f && _actor->IsGrounded())
        _audio->PlayAtPoint(*_random.Pick(_stepClips), GetObject().Position(),
                            _soundModel->VolumeMap.at(SoundType::SFX).Value());
}

void PlayerSounds::OnCreate()
{
    Listen(_movement->groundJumped, [this] { _jumpSource->Play(); });
    // The air source is optional; the jump source is required, so it can stand in.
    Listen(_movement->airJumped, [this] { (_airJumpSource ? _airJumpSource : _jumpSource)->Play(); });
}

} // namespace Korvane
