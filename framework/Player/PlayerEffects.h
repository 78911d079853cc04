/*
 * Turns the player's jumps, steps and pickups into effects. ActorJumpFx listens to the movement
 * state's events, while PlayerFootstepFx waits for a call to its exposed operation; both play a
 * pooled effect at the object's position plus an offset. PlayerCoinCollectedFx plays a sound for
 * each message on its channel. CreatePlayerEffectPools makes the pools under the same ids that the
 * components ask for.
 */
#pragma once

#include "engine/Audio/AudioSource.h"
#include "engine/Character/NormalMovement.h"
#include "engine/Container/Channel.h"
#include "engine/Scene/Linker.h"
#include "engine/Scene/Operations.h"
#include "framework/Player/PlayerEvents.h"
#include "framework/Player/PlayerPaths.h"
#include "framework/Pool/PooledEffects.h"

// How the player's jumps, steps and finds show.
namespace Korvane
{

class ActorJumpFx final : public Engine::Component
{
public:
    void Construct(IPoolLocator& poolLocator) { _poolLocator = &poolLocator; }
    void Describe(Engine::Fields& fields) override
    {
        fields.Required("movementState", _movementState)("jumpParticleOffset", _jumpParticleOffset);
    }

private:
    void OnCreate() override
    {
        // Ground and air jumps differ only in the pool they draw on; position and offset are the
        // same.
        Listen(_movementState->groundJumped, [this] { Play(PlayerPoolIds::PlayerJumpVfx); });
        Listen(_movementState->airJumped, [this] { Play(PlayerPoolIds::PlayerDoubleJumpVfx); });
    }

    // The offset is added as it stands, not turned with the object: at (2, 0, 3) the default gives
    // (2, 1, 3).
    void Play(const char* pool) const { PlayEffect(*_poolLocator, pool, GetObject().Position() + _jumpParticleOffset); }

    Engine::Handle<Engine::NormalMovement> _movementState;
    Engine::Vec3 _jumpParticleOffset{0, 1, 0};
    IPoolLocator* _poolLocator = nullptr;
};

class PlayerFootstepFx final : public Engine::Component
{
public:
    void Construct(IPoolLocator& poolLocator) { _poolLocator = &poolLocator; }
    void Describe(Engine::Fields& fields) override { fields("particleOffset", _particleOffset); }
    // Exposing the private method by name lets it be called from outside the class. Unlike
    // PlayerSounds::OnFootstep it takes no clip weight and does not check for ground, so each call
    // plays the effect.
    void Expose(Engine::Operations& operations) override { operations("OnFootstep", &PlayerFootstepFx::OnFootstep); }

private:
    void OnFootstep()
    {
        PlayEffect(*_poolLocator, PlayerPoolIds::PlayerStepVfx, GetObject().Position() + _particleOffset);
    }

    Engine::Vec3 _particleOffset{0, 0.5f, 0};
    IPoolLocator* _poolLocator = nullptr;
};

class PlayerCoinCollectedFx final : public Engine::Component
{
public:
    void Construct(Engine::Channel<CoinCollectedEvent>& collected) { _coinCollectedSubscriber = &collected; }
    void Describe(Engine::Fields& fields) override { fields.Required("collectedAudioSource", _collectedAudioSource); }

private:
    void OnCreate() override
    {
        // The event carries no data, so the listener takes no argument and a coin sounds the same
        // as a gem.
        Listen(*_coinCollectedSubscriber, [this] { _collectedAudioSource->PlayOneShot(); });
    }

    Engine::Handle<Engine::AudioSource> _collectedAudioSource;
    // Const because this component only listens to the channel.
    const Engine::Channel<CoinCollectedEvent>* _coinCollectedSubscriber = nullptr;
};

/// The pools that the jump and footstep effects are taken from.
inline void CreatePlayerEffectPools(Engine::Scope& scope)
{
    // Each id goes with the path of the same name. Play and OnFootstep use these ids, so a new
    // effect there needs its own pool here.
    CreateEffectPool(scope, PlayerPoolIds::PlayerJumpVfx, PlayerPaths::PlayerJumpVfx, 4);
    CreateEffectPool(scope, PlayerPoolIds::PlayerDoubleJumpVfx, PlayerPaths::PlayerDoubleJumpVfx, 4);
    CreateEffectPool(scope, PlayerPoolIds::PlayerStepVfx, PlayerPaths::PlayerStepVfx, 15);
}

} // namespace Korvane
