#pragma once

#include "engine/Core/Signal.h"
#include "framework/ChainOffers/Data/ChainOffersConfiguration.h"

namespace Korvane
{

class IChainOffersService
{
public:
    virtual ~IChainOffersService() = default;

    virtual const Engine::Signal<>& OnOfferClaimed() const = 0;
    /// Settles the offer for this run: the next one when the day of the month has changed.
    virtual void Init() = 0;
    virtual void OnClaimOffer() = 0;
    virtual const ChainOffer& GetCurrentChain() const = 0;
    /// How many of its rewards have been claimed.
    virtual int GetCurrentChainIndex() const = 0;

    bool IsCompleted() const { return GetCurrentChainIndex() >= static_cast<int>(GetCurrentChain().rewards.size()); }
};

} // namespace Korvane
