#pragma once

#include "engine/Scene/Component.h"
#include "engine/Scene/Handle.h"

namespace Engine
{
class CharacterActor;
class CharacterStateController;
class NormalMovement;
} // namespace Engine

namespace Korvane
{

struct PlayerModel;

/// The character that the user steers.
class Player : public Engine::Component
{
public:
    void Construct(PlayerModel& playerModel) { _playerModel = &playerModel; }
    void Describe(Engine::Fields& fields) override;

    /// Stands and faces as the point does.
    void Teleport(const Engine::Object& point);
    void ForceGrounded();

    Engine::Handle<Engine::CharacterActor> actor;
    Engine::Handle<Engine::CharacterStateController> controller;
    Engine::Handle<Engine::NormalMovement> movementState;
    Engine::Handle<Engine::Object> visual;

protected:
    void OnCreate() override;
    virtual void OnTeleported(const Engine::Object& /*point*/) {}

    PlayerModel* _playerModel = nullptr;
};

} // namespace Korvane
