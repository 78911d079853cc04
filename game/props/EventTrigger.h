#pragma once

#include "engine/Scene/Event.h"
#include "game/props/PlayerTrigger.h"

namespace Tamberlo
{

/// Calls what its template binds to it whenever the player enters.
class EventTrigger final : public PlayerTrigger
{
public:
    void Describe(Engine::Fields& fields) override { fields("triggered", triggered); }

    Engine::Event<> triggered;

private:
    void OnPlayerEnter(Engine::Object&) override { triggered.Emit(); }
};

} // namespace Tamberlo
