/*
 * Shows the current chain offer and lets the player claim its next reward for a rewarded ad or a
 * skip ticket. `OnCreate` sets the art and spawns the frames, and `Open` dresses them from the
 * service's count. The two button handlers send commands and close the screen. The giving and
 * counting of rewards happen behind `ClaimChainOfferCommand`, so the screen changes no chain state
 * itself.
 */
#include "framework/ChainOffers/UI/UIChainOfferScreen.h"

#include "engine/Scene/Operations.h"
#include "engine/Scene/Spawner.h"
#include "framework/Ads/Commands/AdCommands.h"
#include "framework/ChainOffers/Commands/ClaimChainOfferCommand.h"
#include "framework/ChainOffers/Logic/IChainOffersService.h"
#include "framework/Commands/ICommandProcessor.h"
#include "framework/Currency/Commands/CurrencyCommands.h"
#include "framework/Currency/Data/CurrencyDefinition.h"
#include "framework/Currency/Logic/ICurrencyService.h"
#include "framework/Shop/Commands/ShopCommands.h"

namespace Korvane
{
using namespace Engine;

void UIChainOfferScreen::Describe(Fields& fields)
{
    UIScreen::Describe(fields);
    fields("frameTemplate", _frameTemplate)("framesParent", _framesParent)("art", _art);
    fields("blockVisual", _blockVisual)("showAdsButton", _showAdsButton)("skipButton", _skipButton);
    fields("skipButtonBackground", _skipButtonBackground)("skipAvailableBackground", _skipAvailableBackground);
    fields("skipNotAvailableBackground", _skipNotAvailableBackground);
}

void UIChainOfferScreen::Construct(IChainOffersService& chainOffersService, ICommandProcessor& commandProcessor,
                                   ICurrencyService& currencyService)
{
    // `OnCreate` and `Open` use these pointers without a check, so `Construct` has to come before
    // both.
    _chainOffersService = &chainOffersService;
    _commandProcessor = &commandProcessor;
    _currencyService = &currencyService;
}

void UIChainOfferScreen::Expose(Operations& operations)
{
    UIScreen::Expose(operations);
    // The strings are the names by which the handlers are exposed, so they need not change when a
    // method is renamed.
    operations("OnShowAdsButtonPressed", &UIChainOfferScreen::OnShowAdsButtonPressed);
    operations("OnSkipButtonPressed", &UIChainOfferScreen::OnSkipButtonPressed);
}

void UIChainOfferScreen::OnCreate()
{
    const ChainOffer& offer = _chainOffersService->GetCurrentChain();
    _art->SetSprite(offer.art);
    // Adds only the frames still lacking, one for each reward. `Open` relies on there being no
    // more frames than rewards.
    while (_frames.size() < offer.rewards.size())
        _frames.emplace_back(&GetSpawner().Spawn<UIChainOfferFrame>(_frameTemplate, {.parent = _framesParent.Get()}));
}

void UIChainOfferScreen::Open(const IUIArguments* arguments)
{
    using Type = ChainOfferFrameVisualType;
    UIScreen::Open(arguments);
    // The count doubles as the index of the next reward. With 4 rewards and 2 claimed, frames 0
    // and 1 are claimed, 2 is next and 3 is unclaimed. With 4 claimed no frame is next.
    const auto next = static_cast<std::size_t>(_chainOffersService->GetCurrentChainIndex());
    for (std::size_t i = 0; i < _frames.size(); ++i)
        _frames[i]->Init(*_chainOffersService->GetCurrentChain().rewards[i], i < next    ? Type::CLAIMED
                                                                             : i == next ? Type::NEXT
                                                                                         : Type::UNCLAIMED);

    const bool completed = _chainOffersService->IsCompleted();
    // Hiding the buttons matters: the skip handler takes a ticket before it claims, and a
    // completed chain refuses the claim.
    _blockVisual->SetActive(completed);
    _showAdsButton->SetActive(!completed);
    _skipButton->SetActive(!completed);
    // This image may be left unlinked; the other parts are used without a check.
    if (_skipButtonBackground)
        _skipButtonBackground->SetSprite(_currencyService->GetCurrencyAmount(KorvaneCurrencies::SkipAds) >= 1
                                             ? _skipAvailableBackground
                                             : _skipNotAvailableBackground);
}

void UIChainOfferScreen::OnShowAdsButtonPressed()
{
    // The claim waits for the ad's success, while a failure only closes the screen. Both actions
    // capture `this`, so the screen must still exist when they run.
    const auto claim = [this]
    {
        _commandProcessor->Process(ClaimChainOfferCommand());
        Close();
    };
    _commandProcessor->Process(RequestRewardedCommand{.Id = "chain_offer",
                                                      .HasBaseReward = true,
                                                      .OnSuccessAction = Owned(claim),
                                                      .OnFailedAction = Owned([this] { Close(); })});
}

void UIChainOfferScreen::OnSkipButtonPressed()
{
    Close();
    // The ticket is paid first, and the reward is claimed only if the payment succeeds. Otherwise
    // the shop opens with a search for the ticket currency.
    if (_commandProcessor->Process(RemoveCurrencyCommand{KorvaneCurrencies::SkipAds, 1, "chain_offer"}))
        _commandProcessor->Process(ClaimChainOfferCommand());
    else
        _commandProcessor->Process(OpenShopWithSearchCommand{{"CURRENCY", KorvaneCurrencies::SkipAds}, 1});
}

} // namespace Korvane
