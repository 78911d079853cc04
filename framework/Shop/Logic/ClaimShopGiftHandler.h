/*
 * Turns a request for a shop gift into a request for a rewarded ad, and claims the gift only from
 * the ad's success callback.
 */
#pragma once

#include "framework/Ads/Commands/AdCommands.h"
#include "framework/Commands/CommandHandler.h"
#include "framework/Shop/Commands/ClaimShopGiftCommand.h"
#include "framework/Shop/Logic/ShopGiftsService.h"

namespace Korvane
{

class ClaimShopGiftHandler final : public CommandHandler<ClaimShopGiftCommand>
{
public:
    ClaimShopGiftHandler(ICommandProcessor& commandProcessor, ShopGiftsService& giftsService)
        : CommandHandler(commandProcessor), _giftsService(giftsService)
    {
    }

    bool Handle(const ClaimShopGiftCommand& command) override
    {
        // The result is that of the ad request, and says nothing about whether the gift was
        // claimed. The callback keeps a reference to the gift, not to the command, which need not
        // outlive this call.
        return _commandProcessor.Process(RequestRewardedCommand{
            .Id = "shop_gift",
            .HasBaseReward = true,
            .CanBeSkipped = true,
            // The gifts and their service live as long as the game.
            .OnSuccessAction =
                Engine::Callback::Lasting([this, &gift = command.ShopGift] { _giftsService.ClaimGift(gift); }),
            .RewardTerm = "Shop/Free Currency"});
    }

private:
    ShopGiftsService& _giftsService;
};

} // namespace Korvane
