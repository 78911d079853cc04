/*
 * Turns the first pass through a checkpoint into one activation and tells the rest of the run
 * through channels. Entering the trigger and a direct call both end in ActivateCheckpoint, where a
 * flag lets only the first through. An ordinary checkpoint then announces itself, while a final
 * one announces the finish instead. Construct must run before that, since the services are held as
 * plain pointers.
 */
#include "game/Level/LevelCheckpoint.h"

#include "engine/Audio/AudioSource.h"
#include "engine/Core/Random.h"
#include "framework/Ads/Commands/AdCommands.h"
#include "framework/Commands/ICommandProcessor.h"
#include "framework/Pool/PooledEffects.h"
#include "game/Bots/PathNode.h"
#include "game/Parkour/ParkourPaths.h"
#include "game/Pickups/Present.h"
#include "game/Pickups/PresentFactory.h"
#include "game/Player/ParkourPlayer.h"

namespace Tamberlo
{
using namespace Engine;
using namespace Korvane;

void LevelCheckpoint::Construct(ICommandProcessor& commandProcessor, Channel<PlayerFinishedEvent>& finished,
                                Channel<CheckpointActivatedEvent>& activated, IPoolLocator& poolLocator,
                                PresentFactory& presentFactory, Random& random)
{
    _commandProcessor = &commandProcessor;
    _finishedPublisher = &finished;
    _activatedPublisher = &activated;
    _poolLocator = &poolLocator;
    _presentFactory = &presentFactory;
    _random = &random;
}

void LevelCheckpoint::Describe(Fields& fields)
{
    fields.Required("playerTeleportPoint", TeleportPoint)
        .Required("StartPoint", StartPoint)
        .Required("EndPoint", EndPoint);
    fields("BotSpawnStartPoint", BotSpawnStartPoint)("StartPathNodes", StartPathNodes)("EndPathNodes", EndPathNodes);
    fields("finalCheckpoint", finalCheckpoint)("onFinishedSource", _onFinishedSource);
    fields("OnActivation", _onActivation)("presentsPoints", _presentsPoints);
}

void LevelCheckpoint::ActivateCheckpoint(bool silent)
{
    // The flag goes up before anything is published, so a listener that calls back in returns at
    // once.
    if (std::exchange(_activated, true))
        return;
    _commandProcessor->Process(RequestInterstitialCommand{"PARKOUR_CHECKPOINT"});
    // `silent` matters only to a final checkpoint: an ordinary one publishes its activation either
    // way.
    if (!finalCheckpoint)
    {
        _onActivation.Emit();
        _activatedPublisher->Publish({this});
    }
    else if (!silent)
        _finishedPublisher->Publish();
}

void LevelCheckpoint::OnPlayerEnter(Object& player)
{
    // A failed runner is on its way back to the last checkpoint, even if a glide carries it here.
    const ParkourPlayer* runner = player.Get<ParkourPlayer>();
    // An object without a ParkourPlayer does not count as failed.
    if (_activated || (runner && runner->HasFailed()))
        return;
    ActivateCheckpoint(false);
    if (!finalCheckpoint)
        return;
    // Effect and sound belong to entering, so a final checkpoint activated by a direct call has
    // neither.
    PlayEffect(*_poolLocator, ParkourPoolIds::PlayerFinishedVfx, player.Position());
    _onFinishedSource->Play();
}

void LevelCheckpoint::SpawnPresents()
{
    // Each present draws its own scale between 0.7 and 1.3.
    for (const Handle<Object>& point : _presentsPoints)
        _presentFactory->Get(*point).GetObject().SetLocalScale(Vec3{_random->Range(0.7f, 1.3f)});
}

} // namespace Tamberlo
