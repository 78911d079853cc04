/*
 * Runs the victory screen from opening to payment. Open marks both payments as owed, places the
 * camera and delays the animation; each update then keeps the camera in front of the player and
 * requests the dance while the player is grounded. Close returns the player to movement and pays
 * the stage rewards, and a successful ad pays them a second time before it closes the screen. The
 * two owed flags limit each payment to once per opening, in whichever order closing and the ad's
 * success come.
 */
#include "game/UI/UIVictoryScreen.h"

#include "engine/Animation/Animator.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Character/CharacterStateController.h"
#include "engine/Character/NormalMovement.h"
#include "engine/Render/Cameras/VirtualCamera.h"
#include "engine/Scene/Operations.h"
#include "engine/Scene/Spawner.h"
#include "framework/Ads/Commands/AdCommands.h"
#include "framework/Commands/ICommandProcessor.h"
#include "framework/Player/Player.h"
#include "framework/Player/PlayerModel.h"
#include "framework/Player/PlayerStates.h"
#include "framework/Rewards/Commands/GiveRewardCommand.h"
#include "framework/Rewards/UI/UIRewardFrame.h"
#include "game/Parkour/ParkourConfiguration.h"

namespace Tamberlo
{
using namespace Engine;
using namespace Korvane;

void UIVictoryScreen::Construct(IConfigurationProvider& configurationProvider, ICommandProcessor& commandProcessor,
                                PlayerModel& playerModel)
{
    // Only a pointer is kept, so the configuration has to outlive the screen. The player's
    // transform has to be set by now, because its value is dereferenced below.
    _parkourConfiguration = &configurationProvider.Get<ParkourConfiguration>();
    _commandProcessor = &commandProcessor;
    _player = &playerModel.Transform.Value()->Require<Player>();
}

void UIVictoryScreen::Describe(Fields& fields)
{
    UIScreen::Describe(fields);
    fields.Required("starSoundSource", _starSoundSource).Required("virtualCamera", _virtualCamera);
    fields.Required("showAnimation", _showAnimation)("animationCooldown", _animationCooldown);
    fields.Required("rewardFrameTemplate", _rewardFrameTemplate).Required("framesParent", _framesParent);
}

void UIVictoryScreen::Expose(Operations& operations)
{
    UIScreen::Expose(operations);
    operations("OnRewardedButtonPressed", &UIVictoryScreen::OnRewardedButtonPressed);
    operations("OnStarAppeared", &UIVictoryScreen::OnStarAppeared);
}

void UIVictoryScreen::OnCreate()
{
    _virtualCamera->lookAt = &_player->GetObject();
    HideChildren();
    for (const auto& reward : _parkourConfiguration->stageCompletedRewards)
        GetSpawner().Spawn<UIRewardFrame>(_rewardFrameTemplate, {.parent = _framesParent.Get()}).Init(*reward);
}

void UIVictoryScreen::Open(const IUIArguments* arguments)
{
    _owesReward = _owesDouble = true;
    UIScreen::Open(arguments);
    PlaceCamera();
    _virtualCamera->GetObject().SetActive(true);
    _showing = Schedule(_animationCooldown, [this] { PlayAnimation(); });
}

void UIVictoryScreen::Close()
{
    // Without this, a screen closed within the cooldown would still start its animation after its
    // children were hidden.
    Cancel(_showing);
    HideChildren();
    // The flag is cleared before anything is paid, so a second Close, such as the one after a late
    // ad, neither moves the player nor pays again.
    if (std::exchange(_owesReward, false))
    {
        _player->controller->EnqueueTransition(*_player->movementState);
        GiveRewards();
    }
    UIScreen::Close();
}

void UIVictoryScreen::OnRewardedButtonPressed()
{
    _commandProcessor->Process(RequestRewardedCommand{.Id = "PARKOUR_VICTORY_GEMS_X2",
                                                      .HasBaseReward = true,
                                                      .CanBeSkipped = true,
                                                      .OnSuccessAction = Owned([this] { OnRewardedSuccess(); }),
                                                      .RewardTerm = "Parkour/Reward x2"});
}

void UIVictoryScreen::OnRewardedSuccess()
{
    // Pays the extra share and leaves the base share to Close: a reward of 50 comes to 100. If the
    // screen was closed first, that 50 is already paid, this adds the other 50, and the Close
    // below pays nothing.
    if (std::exchange(_owesDouble, false))
        GiveRewards();
    Close();
}

void UIVictoryScreen::OnUpdate(float)
{
    // The player may have crossed the line in mid-air, or be put on the finish by a skip after the screen has opened.
    PlaceCamera();
    // A player in mid-air gets the dance on the first update after landing; the transition queued
    // by Close ends it.
    if (_player->actor->IsGrounded())
        _player->controller->EnqueueTransition(_player->GetObject().Require<PlayerDanceState>());
}

void UIVictoryScreen::PlaceCamera()
{
    const Object& player = _player->GetObject();
    // Three units ahead of the player and one up: a player at (0, 0, 0) facing (0, 0, 1) puts the
    // camera at (0, 1, 3), from where it looks back at the face.
    _virtualCamera->GetObject().SetPosition(player.Position() + player.Forward() * 3.0f + Axis::Up);
}

void UIVictoryScreen::PlayAnimation()
{
    _showAnimation->GetObject().SetActive(true);
    _showAnimation->Play("Show");
}

void UIVictoryScreen::OnStarAppeared()
{
    _starSoundSource->PlayOneShot();
}

void UIVictoryScreen::HideChildren()
{
    // Reaches direct children only. Open and PlayAnimation switch on the objects that they need
    // afterwards.
    for (Object* child : GetObject().Children())
        child->SetActive(false);
}

void UIVictoryScreen::GiveRewards()
{
    for (const auto& reward : _parkourConfiguration->stageCompletedRewards)
        _commandProcessor->Process(GiveRewardCommand{*reward, "level_end"});
}

} // namespace Tamberlo
