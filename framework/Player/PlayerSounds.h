#pragma once

#include "engine/Audio/AudioSource.h"
#include "engine/Core/Random.h"
#include "engine/Scene/Handle.h"
#include "engine/Scene/Operations.h"

namespace Engine
{
class CharacterActor;
class NormalMovement;
} // namespace Engine

namespace Korvane
{

class SoundModel;

/// The sounds of jumps and steps.
class PlayerSounds : public Engine::Component
{
public:
    void Construct(SoundModel& soundModel, Engine::Audio& audio, Engine::Random& random);
    void Describe(Engine::Fields& fields) override;
    void Expose(Engine::Operations& operations) override { operations("OnFootstep", &PlayerSounds::OnFootstep); }

    /// A clip that is fading out, with a weight of a half or less, makes no sound.
    void OnFootstep(float clipWeight);

protected:
    Engine::Handle<Engine::CharacterActor> _actor;
    Engine::Handle<Engine::AudioSource> _landSource;

private:
    void OnCreate() override;

    Engine::Handle<Engine::NormalMovement> _movement;
    Engine::Handle<Engine::AudioSource> _jumpSource;
    /// Takes the place of the other for a jump in the air, if given.
    Engine::Handle<Engine::AudioSource> _airJumpSource;
    std::vector<Engine::Asset<Engine::AudioClip>> _stepClips;
    const SoundModel* _soundModel = nullptr;
    Engine::Audio* _audio = nullptr;
    Engine::Random _random{0};
};

} // namespace Korvane
