/*
 * Opens a present at the player's first touch: its content is spawned by a command, the sound and
 * the burst play, and the box is destroyed or goes back to its pool. The collection is announced
 * last. Activation clears the opened flag, which lets a pooled box be opened again.
 */
#include "game/Pickups/Present.h"

#include "framework/Commands/ICommandProcessor.h"
#include "framework/Pool/PooledEffects.h"
#include "game/Level/Commands/SpawnCurrencyCommand.h"
#include "game/Parkour/ParkourPaths.h"
#include "game/Pickups/PresentFactory.h"

namespace Tamberlo
{
using namespace Engine;
using namespace Korvane;

void Present::Construct(IPoolLocator& poolLocator, PresentFactory& presentFactory, ICommandProcessor& commandProcessor,
                        Channel<GiftCollectedEvent>& collected)
{
    _poolLocator = &poolLocator;
    _presentFactory = &presentFactory;
    _commandProcessor = &commandProcessor;
    _collectedPublisher = &collected;
}

void Present::SpawnCurrency()
{
    _commandProcessor->Process(SpawnCurrencyCommand{GetObject(), *_coinTransform});
}

void Present::OnPlayerEnter(Object&)
{
    if (std::exchange(_opened, true))
        return;
    SpawnCurrency();
    _openSound->PlayOneShot();
    ParticleSystem& burst =
        PlayEffect(*_poolLocator, ParkourPoolIds::PresentOpenVfx, GetObject().Position() + Axis::Up * 1.5f);
    // The burst takes on the size of the box, so this has to come before the box is given up.
    burst.GetObject().SetLocalScale(GetObject().LocalScale());
    if (_isBigPresent)
        GetObject().Destroy();
    else
        _presentFactory->Return(this);
    _collectedPublisher->Publish();
}

} // namespace Tamberlo
