#pragma once

#include "engine/Assets/Asset.h"
#include "engine/Container/Channel.h"
#include "framework/Player/PlayerEvents.h"
#include "game/Parkour/ParkourEvents.h"
#include "game/props/PlayerTrigger.h"

namespace Korvane
{
class ICommandProcessor;
class IPoolLocator;
struct CurrencyDefinition;
} // namespace Korvane

namespace Tamberlo
{

class ParkourLevelModel;

/// A coin or a gem that the player picks up by running into it.
class CollectableCurrency final : public PlayerTrigger
{
public:
    void Construct(Engine::Channel<Korvane::CoinCollectedEvent>& collected,
                   Engine::Channel<DeleteCollectableCurrencyEvent>& deleteAll,
                   Korvane::ICommandProcessor& commandProcessor, Korvane::IPoolLocator& poolLocator,
                   ParkourLevelModel& levelModel);
    void Describe(Engine::Fields& fields) override;

    /// Names where it came from, for analytics.
    void Init(std::string id) { _source = std::move(id); }
    void SetInteractive(bool interactive) { _interactive = interactive; }

private:
    void OnCreate() override;
    void OnPlayerEnter(Engine::Object&) override { Collect(); }
    /// A thrown pickup may land on a player who is already touching it.
    void OnPlayerStay(Engine::Object&) override { Collect(); }
    void Collect();

    /// One that is placed by a template takes `analyticId` as its source.
    bool _selfInit = false;
    std::string _analyticId;
    std::string _currencyVfxPoolId;
    Engine::Asset<Korvane::CurrencyDefinition> _currency;
    std::int64_t _amount = 0;
    float _heightOffset = 0; ///< Of its effect.

    Engine::Channel<Korvane::CoinCollectedEvent>* _collectedPublisher = nullptr;
    const Engine::Channel<DeleteCollectableCurrencyEvent>* _deleteCollectableCurrencySubscriber = nullptr;
    Korvane::ICommandProcessor* _commandProcessor = nullptr;
    Korvane::IPoolLocator* _poolLocator = nullptr;
    ParkourLevelModel* _levelModel = nullptr;

    std::string _source;
    bool _collected = false;
    bool _interactive = true;
};

} // namespace Tamberlo
