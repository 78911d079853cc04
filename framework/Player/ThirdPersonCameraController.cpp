#include "framework/Player/ThirdPersonCameraController.h"

#include "engine/Character/CharacterActor.h"
#include "engine/Character/CharacterStateController.h"
#include "engine/Core/Math.h"
#include "engine/Scene/Linker.h"
#include "framework/Input/IInputService.h"
#include "framework/Player/PlayerModel.h"

#include <limits>

namespace Korvane
{
using namespace Engine;

namespace
{
/// The squared length below which a look is a tremor of the hand.
constexpr float LookThreshold = 0.01f;
} // namespace

void ThirdPersonCameraController::Construct(IInputService& inputService, Channel<ResetCameraRotationEvent>& reset,
                                            PlayerModel& playerModel)
{
    _inputService = &inputService;
    _resetCameraRotationSubscriber = &reset;
    _playerModel = &playerModel;
}

void ThirdPersonCameraController::Describe(Fields& fields)
{
    fields.Required("virtualCamera", _virtualCamera).Required("cameraFollowRoot", _cameraFollowRoot);
    fields("actor", _actor)("topClamp", _topClamp)("bottomClamp", _bottomClamp);
}

void ThirdPersonCameraController::ResetCameraRotation()
{
    _cameraFollowRoot->SetRotation(Yaw(_lockedYaw));
}

float ThirdPersonCameraController::ClampAngle(float angle, float min, float max)
{
    if (angle < -360)
        angle += 360;
    if (angle > 360)
        angle -= 360;
    return glm::clamp(angle, min, max);
}

void ThirdPersonCameraController::OnCreate()
{
    // On a phone nothing writes the action before the touch controls exist.
    _inputService->Set("Look", Vec2{0}, false);
    _virtualCamera->SetParent(nullptr, Object::Keep::WorldPose);
    Listen(*_resetCameraRotationSubscriber,
           [this]
           {
               _lockedYaw = _actor ? YawOf(_actor->GetObject().Forward()) : 0;
               ResetCameraRotation();
           });
    if (_actor)
    {
        Listen(_actor->teleported, [this] { LookAhead(); });
        // Steered as the player has turned the camera, not as its view swings round the level to keep the character
        // in sight, so that the stick keeps its heading while the view turns.
        if (CharacterStateController* controller = _actor->GetObject().Get<CharacterStateController>())
            controller->SetExternalReference(*_cameraFollowRoot);
    }
}

void ThirdPersonCameraController::OnDestroy()
{
    if (_virtualCamera)
        _virtualCamera->Destroy();
}

void ThirdPersonCameraController::OnLateUpdate(float)
{
    // The root turns with the character that carries it, so a locked view has to be held.
    if (_playerModel->IsCameraLocked)
        return ResetCameraRotation();

    const Vec2 look = _inputService->GetVector2("Look");
    if (glm::dot(look, look) >= LookThreshold)
    {
        _targetYaw += look.x;
        _targetPitch -= look.y;
    }
    _targetPitch = ClampAngle(_targetPitch, _bottomClamp, _topClamp);
    _targetYaw = ClampAngle(_targetYaw, std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max());
    _cameraFollowRoot->SetRotation(FromEuler({_targetPitch, _targetYaw, 0}));
}

void ThirdPersonCameraController::LookAhead()
{
    _targetYaw = _actor->Yaw();
}

} // namespace Korvane
