/*
 * Pays out a pickup once and then removes it. Touches arrive from both the enter and the stay
 * hook, so Collect must bear being called repeatedly. A delete event destroys the pickup without
 * paying anything.
 */
#include "game/Pickups/CollectableCurrency.h"

#include "framework/Commands/ICommandProcessor.h"
#include "framework/Currency/Commands/CurrencyCommands.h"
#include "framework/Currency/Data/CurrencyDefinition.h"
#include "framework/Pool/PooledEffects.h"
#include "game/Level/ParkourLevelModel.h"

namespace Tamberlo
{
using namespace Engine;
using namespace Korvane;

void CollectableCurrency::Construct(Channel<CoinCollectedEvent>& collected,
                                    Channel<DeleteCollectableCurrencyEvent>& deleteAll,
                                    ICommandProcessor& commandProcessor, IPoolLocator& poolLocator,
                                    ParkourLevelModel& levelModel)
{
    _collectedPublisher = &collected;
    _deleteCollectableCurrencySubscriber = &deleteAll;
    _commandProcessor = &commandProcessor;
    _poolLocator = &poolLocator;
    _levelModel = &levelModel;
}

void CollectableCurrency::Describe(Fields& fields)
{
    fields.Required("currency", _currency)
        .Required("amount", _amount)
        .Required("currencyVfxPoolId", _currencyVfxPoolId);
    fields("selfInit", _selfInit)("analyticId", _analyticId)("heightOffset", _heightOffset);
}

void CollectableCurrency::OnCreate()
{
    Listen(*_deleteCollectableCurrencySubscriber, [this] { GetObject().Destroy(); });
    // Otherwise the source is whatever Init is given.
    if (_selfInit)
        _source = _analyticId;
}

void CollectableCurrency::Collect()
{
    // The order of the two tests matters: while the pickup is not interactive, the exchange is
    // skipped and _collected stays false. A player who stands in it from the start can therefore
    // still collect it as soon as SetInteractive(true) is called.
    if (!_interactive || std::exchange(_collected, true))
        return;
    PlayEffect(*_poolLocator, _currencyVfxPoolId, GetObject().Position() + Axis::Up * _heightOffset);
    _levelModel->CoinCollected.Add(_amount);
    _collectedPublisher->Publish();
    _commandProcessor->Process(AddCurrencyCommand{_currency->id, _amount, _source});
    GetObject().Destroy();
}

} // namespace Tamberlo
