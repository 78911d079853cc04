#pragma once

#include "engine/Scene/Event.h"
#include "engine/Scene/Handle.h"
#include "game/props/PlayerTrigger.h"

namespace Engine
{
class RigidBody;
}

namespace Tamberlo
{

/// Flies open when the player runs into it, or turns out to be shut. All doors look alike until they are touched.
class Door final : public PlayerTrigger
{
public:
    void Describe(Engine::Fields& fields) override;

    /// Shows one of its two looks, and hides the other.
    void SetDoorModel(const Engine::Object& model);
    void DestroyDoor() { GetObject().Destroy(); }

private:
    void OnStart() override;
    void OnPlayerEnter(Engine::Object& player) override;

    bool _isClosed = false;
    Engine::Handle<Engine::Object> _closedDoorModel;
    Engine::Handle<Engine::Object> _openDoorModel;
    Engine::Handle<Engine::RigidBody> _doorRigidbody;
    float _impulseForce = 5;
    float _destroyDelay = 5;
    Engine::Event<> _opened;
    bool _isDoorOpened = false;
};

} // namespace Tamberlo
