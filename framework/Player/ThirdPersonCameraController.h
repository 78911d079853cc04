#pragma once

#include "engine/Container/Channel.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Handle.h"
#include "framework/Player/PlayerEvents.h"

namespace Engine
{
class CharacterActor;
}

namespace Korvane
{

class IInputService;
struct PlayerModel;

/// Turns the object that the player's camera follows by the "Look" action.
class ThirdPersonCameraController final : public Engine::Component
{
public:
    void Construct(IInputService& inputService, Engine::Channel<ResetCameraRotationEvent>& reset,
                   PlayerModel& playerModel);
    void Describe(Engine::Fields& fields) override;

    /// Looks level the way the character faced when the reset was asked for, or along the world's +z without one, for
    /// as long as the camera is locked.
    void ResetCameraRotation();
    /// Unwinds one full turn at most, then clamps.
    static float ClampAngle(float angle, float min, float max);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnLateUpdate(float seconds) override;
    void LookAhead();

    Engine::Handle<Engine::Object> _virtualCamera;
    Engine::Handle<Engine::Object> _cameraFollowRoot;
    /// If given, the camera gets behind it whenever it is teleported.
    Engine::Handle<Engine::CharacterActor> _actor;
    float _topClamp = 70;
    float _bottomClamp = 0;

    IInputService* _inputService = nullptr;
    const Engine::Channel<ResetCameraRotationEvent>* _resetCameraRotationSubscriber = nullptr;
    const PlayerModel* _playerModel = nullptr;
    float _targetYaw = 0;
    float _targetPitch = 0;
    float _lockedYaw = 0;
};

} // namespace Korvane
