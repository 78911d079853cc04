#pragma once

#include "engine/Character/DetectorZone.h"
#include "engine/Core/EnumName.h"

namespace Tamberlo
{

/// Blows the characters in its trigger along its up axis.
class Fan final : public Engine::DetectorZone
{
public:
    /// What `speed` is: a velocity added in every step, a force (twice over), or an acceleration.
    enum class Mode : std::int32_t
    {
        VELOCITY_CHANGE,
        FORCE,
        RIGIDBODY_FORCE,
        RIGIDBODY_ACCELERATION
    };

    void Describe(Engine::Fields& fields) override;

private:
    void OnCharacterStay(Engine::CharacterActor& actor) override;

    float _speed = 0;
    Mode _mode = Mode::VELOCITY_CHANGE;
    /// Without it the ground holds on to a standing character.
    bool _forceNotGrounded = false;
};

constexpr auto EnumNames(Fan::Mode)
{
    using enum Fan::Mode;
    return std::to_array<Engine::EnumName<Fan::Mode>>({{VELOCITY_CHANGE, "VELOCITY_CHANGE"},
                                                       {FORCE, "FORCE"},
                                                       {RIGIDBODY_FORCE, "RIGIDBODY_FORCE"},
                                                       {RIGIDBODY_ACCELERATION, "RIGIDBODY_ACCELERATION"}});
}

} // namespace Tamberlo
