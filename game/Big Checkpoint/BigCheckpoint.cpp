/*
 * Switches a checkpoint between two looks, finish and hub, each with its own teleport point, and
 * sets up its shop stands on creation. ReturnOnHub takes it from the first to the second and then
 * publishes the events that tell of it.
 */
#include "game/Big Checkpoint/BigCheckpoint.h"

#include "game/Big Checkpoint/ShopStand.h"

namespace Tamberlo
{
using namespace Engine;
using namespace Korvane;

void BigCheckpoint::Construct(ICommandProcessor& commandProcessor, Channel<PlayerFinishedEvent>& finished,
                              Channel<CheckpointActivatedEvent>& activated, IPoolLocator& poolLocator,
                              PresentFactory& presentFactory, Random& random, Channel<ReturnOnHubEvent>& returnOnHub,
                              Channel<DeleteCollectableCurrencyEvent>& deleteCoins)
{
    LevelCheckpoint::Construct(commandProcessor, finished, activated, poolLocator, presentFactory, random);
    _returnOnHubPublisher = &returnOnHub;
    _deleteCoinsPublisher = &deleteCoins;
}

void BigCheckpoint::Describe(Fields& fields)
{
    LevelCheckpoint::Describe(fields);
    fields("stands", _stands);
    fields.Required("hubVisual", _hubVisual).Required("finalVisual", _finalVisual);
    fields.Required("hubTeleportPoint", _hubTeleportPoint).Required("finalTeleportPoint", _finalTeleportPoint);
}

void BigCheckpoint::OnCreate()
{
    // Init is what fetches a stand's skin, so a stand has to be listed in `_stands` to be filled
    // from here.
    for (const auto& stand : _stands)
        stand->Init();
}

void BigCheckpoint::ReturnOnHub()
{
    // The start hub is final and activated too, but never looks like a finish.
    if (!IsActivated() || !_finalVisual->IsActiveSelf())
        return;
    // ShowHub also switches `_finalVisual` off, so a second call stops at the check above and the
    // events go out once for each finish.
    finalCheckpoint = false;
    ShowHub();
    // Published after ShowHub, so subscribers to either event find the hub's teleport point in
    // place.
    _deleteCoinsPublisher->Publish();
    _returnOnHubPublisher->Publish();
}

void BigCheckpoint::Show(bool final)
{
    _hubVisual->SetActive(!final);
    _finalVisual->SetActive(final);
    TeleportPoint = final ? _finalTeleportPoint : _hubTeleportPoint;
}

} // namespace Tamberlo
