/*
 * Runs the player's cycle of failing and coming back. The fixed step notices a fall and the
 * trigger hook a hit; both go through OnFailed, which completes the fail at once or starts a glide
 * and completes it when the glide is over. A teleport then begins the respawn, and
 * OnRespawnedDelayed ends it after a delay. The flags _failed and _finished keep further fails out
 * until then.
 */
#include "game/Player/ParkourPlayer.h"

#include "engine/Animation/SpringBone.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Character/CharacterActor.h"
#include "engine/Character/CharacterStateController.h"
#include "engine/Character/NormalMovement.h"
#include "engine/Character/ZeroGravity.h"
#include "engine/Core/Time.h"
#include "engine/Motion/Tweens.h"
#include "engine/Scene/Linker.h"
#include "engine/Scene/World.h"
#include "framework/Ads/Commands/AdCommands.h"
#include "framework/Cloud/ICloudService.h"
#include "framework/Commands/ICommandProcessor.h"
#include "framework/Input/IInputService.h"
#include "framework/Player/PlayerModel.h"
#include "framework/Pool/PooledEffects.h"
#include "game/Level/ParkourLevelModel.h"
#include "game/Parkour/ParkourPaths.h"

namespace Tamberlo
{
using namespace Engine;
using namespace Korvane;

namespace
{
constexpr std::string_view DamageTag = "Damage";
constexpr float GlideSeconds = 6;
/// Fixed steps after a respawn in which no fall counts, so that a player put back still too low does not fail at once.
constexpr int GraceSteps = 9;
} // namespace

void ParkourPlayer::Construct(PlayerModel& playerModel, IPoolLocator& poolLocator, IInputService& inputService,
                              ICommandProcessor& commandProcessor, ICloudService& cloudService,
                              ParkourLevelModel& levelModel, Tweens& tweens,
                              Channel<ResetCameraRotationEvent>& resetCameraRotation,
                              Channel<PlayerFailedEvent>& failed, Channel<PlayerFinishedEvent>& finished,
                              Channel<SpawnCoinMiniGameEvent>& spawnCoinMiniGame)
{
    Player::Construct(playerModel);
    _poolLocator = &poolLocator;
    _inputService = &inputService;
    _commandProcessor = &commandProcessor;
    _levelModel = &levelModel;
    _tweens = &tweens;
    _resetCameraRotationPublisher = &resetCameraRotation;
    _failedPublisher = &failed;
    _spawnCoinMiniGamePublisher = &spawnCoinMiniGame;
    // Read once and kept, so OnFailed does not ask the service again.
    _gliderMiniGameDisabled = cloudService.Get("GLIDER_MINI_GAME_DISABLED", false);
    _finishedChannel = &finished;
}

void ParkourPlayer::Describe(Fields& fields)
{
    Player::Describe(fields);
    fields.Required("spawnAudioSource", _spawnAudioSource).Required("failedAudioSource", _failedAudioSource);
    fields.Required("failHeightOffset", _failHeightOffset)("respawnDelay", _respawnDelay);
    fields.Required("zeroGravityState", _zeroGravityState).Required("gliderObject", _gliderObject);
    fields.Required("gliderCamera", _gliderCamera);
    fields.Required("leftArmAnimator", _leftArmAnimator).Required("leftLegAnimator", _leftLegAnimator);
    fields.Required("rightLegAnimator", _rightLegAnimator);
    fields.Required("flyParticleSystem", _flyParticleSystem).Required("failedParticleSystem", _failedParticleSystem);
}

void ParkourPlayer::OnCreate()
{
    Player::OnCreate();
    // The body stays hidden until a first respawn has run its course, as OnRespawnedDelayed is
    // what shows it.
    visual->SetActive(false);
    Listen(*_finishedChannel, [this] { _finished = true; });
}

void ParkourPlayer::OnDestroy()
{
    // Gives back one lock for each respawn that has not ended. With two teleports still pending,
    // two locks are released here; otherwise the input would stay locked after the player is gone.
    for (; _respawns > 0; --_respawns)
        _inputService->UnlockInput();
    if (_gliding)
        _playerModel->IsCameraLocked = false;
}

void ParkourPlayer::OnFixedStep(float)
{
    ++_steps;
    // With a checkpoint at height 10 and an offset of 15, the player is too low below -5; at
    // exactly -5 it is not yet.
    const bool tooLow = lastBigCheckpointHeight - actor->Position().y > _failHeightOffset;
    // After a respawn at step 100, steps 101 to 109 are ignored and step 110 is the first that can
    // fail the player.
    if (!_failed && !_finished && tooLow && _steps - _lastRespawn > GraceSteps)
        OnFailed(true);
}

void ParkourPlayer::OnTriggerEnter(Collider& other)
{
    if (!_failed && !_finished && other.GetObject().Tag() == DamageTag)
        OnFailed(false);
}

void ParkourPlayer::OnFailed(bool isFall)
{
    // Remembered because OnFailedDelayed may run seconds later and chooses its effect by it.
    _isFall = isFall;
    // Set before the glide, so that neither a longer fall nor a damaging trigger starts a second
    // fail during it.
    _failed = true;
    _failedParticleSystem->Play();
    if (!isFall || _gliderMiniGameDisabled)
        return OnFailedDelayed();
    StartGlide();
    Schedule(GlideSeconds, [this] { OnFailedDelayed(); });
}

void ParkourPlayer::StartGlide()
{
    // The glide, its coins and the locked camera all lead the way that the runner faced as it fell.
    _spawnCoinMiniGamePublisher->Publish();

    // _gliding also tells OnDestroy that the camera lock is this player's to release.
    _gliding = _playerModel->IsCameraLocked = true;
    _resetCameraRotationPublisher->Publish();
    _flyParticleSystem->Play();
    controller->EnqueueTransition(*_zeroGravityState);
    _gliderCamera->SetActive(true);
    _gliderObject->SetActive(true);
    _gliderObject->SetLocalScale(Vec3{0});
    // Counting the delay, the glider reaches full size 1.5 seconds into the glide.
    _tweens->Scale(*_gliderObject, Vec3{1}, {.duration = 1, .ease = Ease::OutElastic, .delay = 0.5f});
    SetLimbsLoose(true);
}

// Completes a fail, either directly or after the glide. It resets the glide's camera, glider and
// particles in both cases, so it must also work when no glide has begun.
void ParkourPlayer::OnFailedDelayed()
{
    _flyParticleSystem->Stop();
    // Counted before the event goes out, so that its listeners read the new number.
    _levelModel->PlayerFailCount.Add(1);
    _failedPublisher->Publish();

    _gliding = _playerModel->IsCameraLocked = false;
    controller->EnqueueTransition(*movementState);
    // A respawn that ended during the glide has cleared this, so it is set again.
    _failed = true;
    _gliderCamera->SetActive(false);
    _gliderObject->SetActive(false);
    visual->SetActive(false);
    _failedAudioSource->Play();
    if (!_isFall)
        PlayEffect(*_poolLocator, ParkourPoolIds::PlayerFailedVfx, GetObject().Position());
    _commandProcessor->Process(RequestInterstitialCommand{"PLAYER_DEATH"});
}

// The effect plays at the destination, while the body stays hidden until the respawn ends.
void ParkourPlayer::OnTeleported(const Object& point)
{
    visual->SetActive(false);
    PlayEffect(*_poolLocator, ParkourPoolIds::PlayerSpawnedVfx, point.Position());
    OnRespawned();
}

// Every call takes its own lock and schedules its own release, so teleports that overlap keep the
// two balanced.
void ParkourPlayer::OnRespawned()
{
    ++_respawns;
    _inputService->LockInput();
    ForceGrounded();
    Schedule(_respawnDelay, [this] { OnRespawnedDelayed(); });
}

void ParkourPlayer::OnRespawnedDelayed()
{
    // Starts the grace period now rather than at the teleport, so the delay does not use it up.
    _lastRespawn = _steps;
    _spawnAudioSource->Play();
    _failed = _finished = false;
    visual->SetActive(true);
    controller->EnqueueTransition(*movementState);
    --_respawns;
    _inputService->UnlockInput();
    _gliderObject->SetActive(false);
    // The limbs stay loose after the glide itself has ended; this is where they are set back.
    SetLimbsLoose(false);
}

void ParkourPlayer::SetLimbsLoose(bool loose)
{
    for (const Handle<SpringBone>& limb : {_leftArmAnimator, _leftLegAnimator, _rightLegAnimator})
        limb->SetEnabled(loose);
}

} // namespace Tamberlo
