/*
 * Moves the run along in response to messages from its channels. OnCreate subscribes, and OnStart
 * places the player at a start checkpoint and has the course build the first part. From then on an
 * activated checkpoint becomes the current one, a fail or skip works from it, and a finish clears
 * the old part and makes the first remaining checkpoint current. The next part is built only on
 * the return to the hub. The handlers share the current checkpoint, which is also where each
 * teleport leads.
 */
#include "game/Level/LevelManager.h"

#include "framework/Ads/Commands/AdCommands.h"
#include "framework/Commands/ICommandProcessor.h"
#include "framework/Player/PlayerModel.h"
#include "framework/Rewards/Commands/GiveRewardCommand.h"
#include "framework/UI/IUIService.h"
#include "framework/UI/ScreenIds.h"
#include "game/Big Checkpoint/BigCheckpoint.h"
#include "game/Level/BotSpawner.h"
#include "game/Level/CourseBuilder.h"
#include "game/Level/LevelElement.h"
#include "game/Level/ParkourLevelModel.h"
#include "game/Parkour/ParkourConfiguration.h"
#include "game/Pickups/CoinMiniGame.h"
#include "game/Player/ParkourPlayer.h"

namespace Tamberlo
{
using namespace Engine;
using namespace Korvane;

void LevelManager::Construct(IUIService& uiService, PlayerModel& playerModel, ISavingService& savingService,
                             IConfigurationProvider& configurationProvider, ICommandProcessor& commandProcessor,
                             ParkourLevelModel& levelModel, CoinMiniGameFactory& coinMiniGameFactory)
{
    _uiService = &uiService;
    _playerModel = &playerModel;
    _savingService = &savingService;
    _parkourConfiguration = &configurationProvider.Get<ParkourConfiguration>();
    _commandProcessor = &commandProcessor;
    _levelModel = &levelModel;
    _coinMiniGameFactory = &coinMiniGameFactory;
}

void LevelManager::Describe(Fields& fields)
{
    fields.Required("worldName", _worldName).Required("course", _course).Required("bots", _bots);
    fields.Required("coinMiniGameTemplate", _coinMiniGameTemplate);
}

void LevelManager::OnCreate()
{
    // With nothing saved the part counts as not yet finished. The value has to be known before
    // OnStart, which builds the first part with it.
    _wasFinished = _savingService->TryGetBool(FinishedKey()).value_or(false);

    Listen(ChannelOf<PlayerFailedEvent>(), [this] { OnPlayerFailed(); });
    Listen(ChannelOf<CheckpointActivatedEvent>(),
           [this](const CheckpointActivatedEvent& event) { OnCheckpointActivated(*event.Checkpoint); });
    Listen(ChannelOf<PlayerTeleportToCheckpointRequest>(), [this] { TeleportPlayerToCurrentCheckpoint(); });
    Listen(ChannelOf<PlayerFinishedEvent>(), [this] { OnPlayerFinished(); });
    Listen(ChannelOf<SkipCheckpointRequest>(), [this] { SkipCurrentCheckpointEvent(); });
    Listen(ChannelOf<SpawnCoinMiniGameEvent>(), [this] { SpawnCoinMiniGame(); });
    Listen(ChannelOf<ReturnOnHubEvent>(), [this] { ReturnOnHub(); });
}

void LevelManager::OnStart()
{
    _player = &_playerModel->Transform.Value()->Require<ParkourPlayer>();
    _currentCheckpoint = &_course->SpawnStartCheckpoint();
    // Silent, so that a start checkpoint marked as final does not publish a finish before the run
    // has begun.
    _currentCheckpoint->ActivateCheckpoint(true);
    _player->lastBigCheckpointHeight = _currentCheckpoint->GetObject().Position().y;
    TeleportPlayerToCurrentCheckpoint();
    GenerateNextLevelPart();
}

void LevelManager::GenerateNextLevelPart()
{
    _bots->DestroyBots();
    // The flag passed is true until the first finish in this world, whether in this session or a
    // saved one.
    _course->GenerateNextLevelPart(!_wasFinished);
}

void LevelManager::OnCheckpointActivated(LevelCheckpoint& checkpoint)
{
    _levelModel->CheckpointActivatedCount.Add(1);
    // The checkpoint becomes current before the bot, the element message and the rewards, so
    // whatever they set off already sees the new one.
    MakeCurrent(checkpoint);
    // None sets out on the last element.
    if (checkpoint.nextCheckpoint && checkpoint.nextCheckpoint != _course->Checkpoints().back())
        _bots->SpawnBot(checkpoint);
    // Published while the checkpoint message is still being handled: the analytics note the
    // element here and start it when that same message reaches them.
    ChannelOf<LevelElementActivatedEvent>().Publish({checkpoint.nextElement});
    for (const auto& reward : _parkourConfiguration->checkpointActivatedRewards)
        _commandProcessor->Process(GiveRewardCommand{*reward, "PARKOUR_CHECKPOINT_ACTIVATED"});
    _savingService->Save();
}

void LevelManager::MakeCurrent(LevelCheckpoint& checkpoint)
{
    const auto& checkpoints = _course->Checkpoints();
    _currentCheckpoint = &checkpoint;
    const auto place = std::find(checkpoints.begin(), checkpoints.end(), _currentCheckpoint);
    // The index is the distance from the front of the list, so the third checkpoint gives 2. A
    // checkpoint that is not in the list would give the list's size.
    _levelModel->CurrentCheckpointIndex.Set(static_cast<int>(place - checkpoints.begin()));
    if (checkpoint.nextElement)
        _levelModel->NextElementName.Set(checkpoint.nextElement->GetObject().Name());
}

void LevelManager::TeleportPlayerToCurrentCheckpoint()
{
    _player->Teleport(*_currentCheckpoint->TeleportPoint);
    _player->ForceGrounded();
}

void LevelManager::OnPlayerFailed()
{
    _uiService->OpenScreen(ScreenIds::ParkourFailedPopup);
    // A fail outside a glide has nothing to close.
    if (!_coinMiniGame)
        return;
    ChannelOf<GliderMiniGameEndedEvent>().Publish();
    // The handle is emptied as the object is destroyed, so the next fail does not end the same
    // glide twice.
    std::exchange(_coinMiniGame, {})->GetObject().Destroy();
}

void LevelManager::SkipCurrentCheckpointEvent()
{
    // There is none between a finish and the return to the hub.
    if (const Handle<LevelCheckpoint> next = _currentCheckpoint->nextCheckpoint)
    {
        _levelModel->ElementSkippedCount.Add(1);
        // The skipped element is read from the current checkpoint, so this must come before the
        // activation below, which makes another one current.
        ChannelOf<LevelElementSkippedEvent>().Publish({_currentCheckpoint->nextElement});
        // A checkpoint already activated would ignore a second call and stay behind, so it is made
        // current directly, without rewards or a new count.
        if (next->IsActivated())
            MakeCurrent(*next);
        else
            next->ActivateCheckpoint(false);
    }
    TeleportPlayerToCurrentCheckpoint();
}

void LevelManager::SpawnCoinMiniGame()
{
    _coinMiniGame = &_coinMiniGameFactory->Get(_coinMiniGameTemplate, &GetObject());
    _coinMiniGame->GetObject().SetPose(_playerModel->Position(), _playerModel->Rotation());
    ChannelOf<GliderMiniGameStartedEvent>().Publish();
}

void LevelManager::OnPlayerFinished()
{
    // Sets the flag in memory for the next build and in the save for later sessions.
    _wasFinished = true;
    // Raised before the analytics handle the finish, since they report the part under this number.
    _levelModel->LevelCompletedCount.Add(1);
    _savingService->SetBool(FinishedKey(), true);

    _bots->DestroyBots();
    _course->DestroyOldLevelPart();
    _levelModel->CoinCollected.Set(0);
    // Taken after the old part is gone, so the front is the first checkpoint that remains. The
    // list must not be empty here.
    MakeCurrent(*_course->Checkpoints().front());

    _uiService->OpenScreen(ScreenIds::ParkourVictoryPopup);
    // Saves once the finish flag and the counters are all up to date.
    _savingService->Save();
    _commandProcessor->Process(RequestInterstitialCommand{"PARKOUR_LEVEL_COMPLETED"});
}

void LevelManager::ReturnOnHub()
{
    GenerateNextLevelPart();
    // The finish has already chosen the current checkpoint, so the player is put back there after
    // the new part is built.
    TeleportPlayerToCurrentCheckpoint();
    _commandProcessor->Process(RequestInterstitialCommand{"PARKOUR_RETURN_TO_HUB"});
}

} // namespace Tamberlo
