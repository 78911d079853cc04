/*
 * Declares the component that steers a run, together with the state its message handlers share.
 * The services arrive through Construct and the scene references through Describe, and both must
 * be in place before OnCreate and OnStart use them. The player and the current checkpoint are set
 * only in OnStart, so CurrentCheckpoint may not be called earlier.
 */
#pragma once

#include "engine/Container/Channel.h"
#include "engine/Container/Scope.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Handle.h"
#include "game/Level/Factories/LevelFactories.h"

namespace Korvane
{
class ICommandProcessor;
class IConfigurationProvider;
class ISavingService;
class IUIService;
struct PlayerModel;
} // namespace Korvane

namespace Tamberlo
{

class BotSpawner;
class CourseBuilder;
class ParkourLevelModel;
class ParkourPlayer;
struct ParkourConfiguration;

/// The flow of the run, driven by its messages: checkpoints, fails, skips, the finish and the way on to the next part.
class LevelManager final : public Engine::Component
{
public:
    void Construct(Korvane::IUIService& uiService, Korvane::PlayerModel& playerModel,
                   Korvane::ISavingService& savingService, Korvane::IConfigurationProvider& configurationProvider,
                   Korvane::ICommandProcessor& commandProcessor, ParkourLevelModel& levelModel,
                   CoinMiniGameFactory& coinMiniGameFactory);
    void Describe(Engine::Fields& fields) override;

    /// Where the player goes on from after a fail.
    LevelCheckpoint& CurrentCheckpoint() const { return *_currentCheckpoint; }

private:
    void OnCreate() override;
    void OnStart() override;

    void GenerateNextLevelPart();
    void OnCheckpointActivated(LevelCheckpoint& checkpoint);
    // Updates the current checkpoint, its index and the next element's name together. It gives no
    // rewards and counts nothing, which is why a skip can use it on a checkpoint that was
    // activated before.
    void MakeCurrent(LevelCheckpoint& checkpoint);
    void TeleportPlayerToCurrentCheckpoint();
    void OnPlayerFailed();
    void SkipCurrentCheckpointEvent();
    void SpawnCoinMiniGame();
    void OnPlayerFinished();
    void ReturnOnHub();

    // Each world has its own flag: a world named "Sky" is saved under "Sky_WAS_FINISHED".
    std::string FinishedKey() const { return _worldName + "_WAS_FINISHED"; }

    // Channels are resolved from the scope of this object, so publishers and listeners must use
    // the same scope to meet.
    template <class Message>
    Engine::Channel<Message>& ChannelOf() const
    {
        return GetObject().GetScope().Resolve<Engine::Channel<Message>>();
    }

    std::string _worldName;
    Engine::Handle<CourseBuilder> _course;
    Engine::Handle<BotSpawner> _bots;
    Engine::Asset<Engine::Template> _coinMiniGameTemplate;

    Korvane::IUIService* _uiService = nullptr;
    const Korvane::PlayerModel* _playerModel = nullptr;
    Korvane::ISavingService* _savingService = nullptr;
    Korvane::ICommandProcessor* _commandProcessor = nullptr;
    const ParkourConfiguration* _parkourConfiguration = nullptr;
    ParkourLevelModel* _levelModel = nullptr;
    const CoinMiniGameFactory* _coinMiniGameFactory = nullptr;

    bool _wasFinished = false;
    Engine::Handle<ParkourPlayer> _player;
    Engine::Handle<LevelCheckpoint> _currentCheckpoint;
    // Set only during a glide. A fail uses it to tell whether there is one to end.
    Engine::Handle<CoinMiniGame> _coinMiniGame;
};

} // namespace Tamberlo
