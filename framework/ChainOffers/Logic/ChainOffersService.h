/*
 * Holds the state of the running chain, which is the chosen offer and the number of its claimed
 * rewards. `Init` sets both, and `OnClaimOffer` moves the count.
 */
#pragma once

#include "framework/Analytics/IAnalyticService.h"
#include "framework/ChainOffers/Logic/IChainOffersService.h"
#include "framework/Saving/ISavingService.h"
#include "framework/Time/ITimeService.h"

namespace Korvane
{

class ChainOffersService final : public IChainOffersService
{
public:
    ChainOffersService(ITimeService& timeService, IConfigurationProvider& configurationProvider,
                       ISavingService& savingService, IAnalyticService& analyticService);

    const Engine::Signal<>& OnOfferClaimed() const override { return _onOfferClaimed; }
    void Init() override;
    void OnClaimOffer() override;
    // Needs `Init` first, as the pointer is null until then.
    const ChainOffer& GetCurrentChain() const override { return *_currentOffer; }
    int GetCurrentChainIndex() const override { return _currentOfferIndex; }

private:
    ITimeService& _timeService;
    IConfigurationProvider& _configurationProvider;
    ISavingService& _savingService;
    IAnalyticService& _analyticService;
    // Points into the configuration's `Offers`, so that list must stay in place while this is
    // used.
    const ChainOffer* _currentOffer = nullptr;
    // Also the index of the next reward: after 2 claims, `rewards[2]` is next.
    int _currentOfferIndex = 0;
    Engine::Signal<> _onOfferClaimed;
};

} // namespace Korvane
