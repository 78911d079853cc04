#pragma once

#include "engine/Container/Channel.h"
#include "engine/Physics/TriggerListener.h"
#include "framework/Player/Player.h"
#include "framework/Player/PlayerEvents.h"
#include "game/Parkour/ParkourEvents.h"

namespace Engine
{
class AudioSource;
class ParticleSystem;
class SpringBone;
class Tweens;
class ZeroGravity;
} // namespace Engine

namespace Korvane
{
class ICloudService;
class ICommandProcessor;
class IInputService;
class IPoolLocator;
} // namespace Korvane

namespace Tamberlo
{

class ParkourLevelModel;

/// The player on the course: it fails when it is hurt or has fallen too far, glides first after a fall, and respawns
/// wherever it is teleported.
class ParkourPlayer final : public Korvane::Player, public Engine::TriggerListener
{
public:
    void Construct(Korvane::PlayerModel& playerModel, Korvane::IPoolLocator& poolLocator,
                   Korvane::IInputService& inputService, Korvane::ICommandProcessor& commandProcessor,
                   Korvane::ICloudService& cloudService, ParkourLevelModel& levelModel, Engine::Tweens& tweens,
                   Engine::Channel<Korvane::ResetCameraRotationEvent>& resetCameraRotation,
                   Engine::Channel<PlayerFailedEvent>& failed, Engine::Channel<PlayerFinishedEvent>& finished,
                   Engine::Channel<SpawnCoinMiniGameEvent>& spawnCoinMiniGame);
    void Describe(Engine::Fields& fields) override;

    /// From a fail until the end of the next respawn.
    bool HasFailed() const { return _failed; }
    /// From the finish of a part until the end of the next respawn; meanwhile nothing fails it.
    bool HasFinished() const { return _finished; }
    bool IsGliding() const { return _gliding; }
    bool IsRespawning() const { return _respawns > 0; }

    /// The height from which a fall is measured.
    float lastBigCheckpointHeight = 0;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnFixedStep(float seconds) override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTeleported(const Engine::Object& point) override;

    void OnFailed(bool isFall);
    void StartGlide();
    void OnFailedDelayed();
    void OnRespawned();
    void OnRespawnedDelayed();
    void SetLimbsLoose(bool loose);

    Engine::Handle<Engine::AudioSource> _spawnAudioSource;
    Engine::Handle<Engine::AudioSource> _failedAudioSource;
    float _failHeightOffset = 0;
    float _respawnDelay = 1.5f;
    Engine::Handle<Engine::ZeroGravity> _zeroGravityState;
    Engine::Handle<Engine::Object> _gliderObject;
    /// Flies low, so that the canopy does not hide the coins ahead.
    Engine::Handle<Engine::Object> _gliderCamera;
    Engine::Handle<Engine::SpringBone> _leftArmAnimator;
    Engine::Handle<Engine::SpringBone> _leftLegAnimator;
    Engine::Handle<Engine::SpringBone> _rightLegAnimator;
    Engine::Handle<Engine::ParticleSystem> _flyParticleSystem;
    Engine::Handle<Engine::ParticleSystem> _failedParticleSystem;

    Korvane::IPoolLocator* _poolLocator = nullptr;
    Korvane::IInputService* _inputService = nullptr;
    Korvane::ICommandProcessor* _commandProcessor = nullptr;
    ParkourLevelModel* _levelModel = nullptr;
    Engine::Tweens* _tweens = nullptr;
    Engine::Channel<Korvane::ResetCameraRotationEvent>* _resetCameraRotationPublisher = nullptr;
    Engine::Channel<PlayerFailedEvent>* _failedPublisher = nullptr;
    Engine::Channel<PlayerFinishedEvent>* _finishedChannel = nullptr;
    Engine::Channel<SpawnCoinMiniGameEvent>* _spawnCoinMiniGamePublisher = nullptr;

    bool _gliderMiniGameDisabled = false;
    bool _failed = false;
    bool _finished = false;
    bool _isFall = false;
    bool _gliding = false;
    /// Those under way; each holds one lock on the input.
    int _respawns = 0;
    /// Fixed steps run, and their number at the last respawn.
    std::int64_t _steps = 0;
    std::int64_t _lastRespawn = 0;
};

} // namespace Tamberlo
