/*
 * Derives two sounds from the character's motion at each fixed step. Both compare the present
 * state with the one kept from the step before, so a sound starts or stops only on a change.
 */
#pragma once

#include "engine/Character/CharacterActor.h"
#include "framework/Player/PlayerSounds.h"

namespace Tamberlo
{

/// Adds the thud of a landing and the scream of a long fall.
class ParkourPlayerSounds final : public Korvane::PlayerSounds
{
public:
    void Describe(Engine::Fields& fields) override
    {
        PlayerSounds::Describe(fields);
        // OnFixedStep plays this source without a check, so it has to be present.
        fields.Require("landSource", fields.Has("landSource"), "is missing");
        fields.Required("screamSource", _screamSource);
        fields.Required("screamStartSpeed", _screamStartSpeed).Required("screamEndSpeed", _screamEndSpeed);
    }

private:
    void OnFixedStep(float) override
    {
        const bool grounded = _actor->IsGrounded();
        if (!std::exchange(_wasGrounded, grounded) && grounded)
            _landSource->Play();

        const float speed = _actor->VerticalVelocity().y;
        // Two thresholds keep the scream from stuttering. With a start of -20 and an end of -5, a
        // speed of -12 carries on a scream but does not begin one.
        const bool screams = _screamPlaying ? speed < _screamEndSpeed : speed <= _screamStartSpeed;
        if (std::exchange(_screamPlaying, screams) != screams)
            screams ? _screamSource->Play() : _screamSource->Stop();
    }

    Engine::Handle<Engine::AudioSource> _screamSource;
    // Metres a second upwards, so both are negative.
    float _screamStartSpeed = 0;
    float _screamEndSpeed = 0;
    // Starts as true, so a player who begins on the ground makes no thud.
    bool _wasGrounded = true;
    bool _screamPlaying = false;
};

} // namespace Tamberlo
