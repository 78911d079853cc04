#pragma once

#include "engine/Character/DetectorZone.h"
#include "engine/Scene/Event.h"

namespace Tamberlo
{

/// Throws the characters that touch its trigger along its up axis, equally high however they came.
class Spring final : public Engine::DetectorZone
{
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnCharacterStay(Engine::CharacterActor& actor) override;

    float _speed = 16;
    Engine::Event<> _bounced;
};

} // namespace Tamberlo
