/*
 * Claims the next reward of the current chain: it checks that one is left, has it given and then
 * lets the service count it.
 */
#pragma once

#include "framework/ChainOffers/Commands/ClaimChainOfferCommand.h"
#include "framework/ChainOffers/Logic/IChainOffersService.h"
#include "framework/Commands/CommandHandler.h"
#include "framework/Rewards/Commands/GiveRewardCommand.h"

namespace Korvane
{

class ClaimChainOfferHandler final : public CommandHandler<ClaimChainOfferCommand>
{
public:
    ClaimChainOfferHandler(ICommandProcessor& commandProcessor, IChainOffersService& chainOffersService)
        : CommandHandler(commandProcessor), _chainOffersService(chainOffersService)
    {
    }

    bool Handle(const ClaimChainOfferCommand&) override
    {
        // Guards the index below: with 4 rewards and 4 claims, index 4 would lie past the end.
        if (_chainOffersService.IsCompleted())
            return false;
        const ChainOffer& offer = _chainOffersService.GetCurrentChain();
        Reward& reward = *offer.rewards[_chainOffersService.GetCurrentChainIndex()];
        _commandProcessor.Process(GiveRewardCommand{reward, "chain_offer_" + offer.id});
        // Comes after the giving, because it raises the index that picked the reward.
        _chainOffersService.OnClaimOffer();
        return true;
    }

private:
    IChainOffersService& _chainOffersService;
};

} // namespace Korvane
