/*
 * Adds the component types of the player's character, camera and input to the engine's registry,
 * each under a text name. The function keeps nothing itself; it only fills the registry that the
 * caller passes in.
 */
#include "framework/Player/PlayerComponents.h"

#include "engine/Scene/ComponentRegistry.h"
#include "framework/Input/CameraInputProvider.h"
#include "framework/Input/InputHandler.h"
#include "framework/Input/UIBoolVirtualButton.h"
#include "framework/Input/UICanvasControllerInput.h"
#include "framework/Input/UIVirtualJoystick.h"
#include "framework/Input/UIVirtualTouchZone.h"
#include "framework/Player/Player.h"
#include "framework/Player/PlayerEffects.h"
#include "framework/Player/PlayerSounds.h"
#include "framework/Player/PlayerStates.h"
#include "framework/Player/ThirdPersonCameraController.h"
#include "framework/Player/TransformFollower.h"

namespace Korvane
{

void RegisterPlayerComponents(Engine::ComponentRegistry& registry)
{
    // Each name matches its class here, but it is a separate string, so renaming a class does not
    // rename its entry.
    registry.Add<Player>("Player");
    // This state and the next inherit all their behaviour from HeldState, which has no entry of
    // its own; they are two types so that each can have its own name.
    registry.Add<FailedPlayerState>("FailedPlayerState");
    registry.Add<PlayerDanceState>("PlayerDanceState");
    registry.Add<ActorJumpFx>("ActorJumpFx");
    // PlayerSounds below also exposes an operation called OnFootstep, so a step has one component
    // for its effect and another for its sound.
    registry.Add<PlayerFootstepFx>("PlayerFootstepFx");
    registry.Add<PlayerCoinCollectedFx>("PlayerCoinCollectedFx");
    registry.Add<PlayerSounds>("PlayerSounds");
    registry.Add<ThirdPersonCameraController>("ThirdPersonCameraController");
    registry.Add<TransformFollower>("TransformFollower");

    registry.Add<InputHandler>("InputHandler");
    registry.Add<CameraInputProvider>("CameraInputProvider");
    registry.Add<UICanvasControllerInput>("UICanvasControllerInput");
    registry.Add<UIVirtualJoystick>("UIVirtualJoystick");
    registry.Add<UIVirtualTouchZone>("UIVirtualTouchZone");
    registry.Add<UIBoolVirtualButton>("UIBoolVirtualButton");
}

} // namespace Korvane
