#pragma once

#include "engine/Character/CharacterActor.h"
#include "engine/Character/DetectorZone.h"
#include "engine/Core/Time.h"

namespace Tamberlo
{

/// Carries the characters in its trigger along its forward axis.
class Conveyor final : public Engine::DetectorZone
{
public:
    void Describe(Engine::Fields& fields) override { fields("speed", _speed); }

private:
    void OnCharacterStay(Engine::CharacterActor& actor) override
    {
        actor.SetPosition(actor.Position() + GetObject().Forward() * _speed * Engine::Time::FixedStep);
    }

    float _speed = 0;
};

} // namespace Tamberlo
