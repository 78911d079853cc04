/*
 * Shows at most one of three ways to get a skin: Refresh hides all three widgets and then hands
 * the skin to the one that fits. The fiat and shop buttons handle their own clicks, while a
 * currency purchase reports back through OnBuySuccess, which unlocks the skin remembered in _skin.
 * Construct has to run first, since both paths use the pointers it sets.
 */
#pragma once

#include "framework/Currency/UI/UICurrencyBuyButton.h"
#include "framework/Skins/Commands/UnlockCommands.h"
#include "framework/Skins/UI/UISkinSelectorFiatBuyButton.h"
#include "framework/Skins/UI/UISkinSelectorShopButton.h"

namespace Korvane
{

/// Shows the one way to get a locked skin: for money, for a currency, or in the shop.
class UISkinSelectorActionButton final : public Engine::Component
{
public:
    void Describe(Engine::Fields& fields) override
    {
        fields("currencyButton", _currencyButton)("fiatBuyButton", _fiatBuyButton)("shopButton", _shopButton);
    }

    void Construct(ICurrencyService& currencyService, ICommandProcessor& commandProcessor)
    {
        _currencyService = &currencyService;
        _commandProcessor = &commandProcessor;
    }

    void Refresh(const Skin* skin)
    {
        _currencyButton->Deactivate();
        _fiatBuyButton->GetObject().SetActive(false);
        _shopButton->GetObject().SetActive(false);
        _skin = skin;
        if (!skin || skin->Unlocked)
            return;
        // Purchase wins over currency: a skin with both flags set gets the fiat button, and one
        // with neither gets the shop button.
        if (skin->unlockByPurchase)
            _fiatBuyButton->Refresh(*skin);
        else if (!skin->unlockByCurrency)
            _shopButton->Refresh(*skin);
        else
            _currencyButton->Activate(skin->currencyAmount, "skin_selector_currency_purchase_" + skin->ID,
                                      &_currencyService->GetCurrencyDefinition(skin->currencyId));
    }

private:
    void OnCreate() override
    {
        // The callback reads _skin when the purchase succeeds, so it unlocks the skin last given
        // to Refresh.
        Listen(_currencyButton->OnBuySuccess,
               [this] {
                   _commandProcessor->Process(UnlockSkinCommand{_skin->ID, false, "skin_selector_currency_purchase"});
               });
    }

    Engine::Handle<UICurrencyBuyButton> _currencyButton;
    Engine::Handle<UISkinSelectorFiatBuyButton> _fiatBuyButton;
    Engine::Handle<UISkinSelectorShopButton> _shopButton;
    ICurrencyService* _currencyService = nullptr;
    ICommandProcessor* _commandProcessor = nullptr;
    // Borrowed from the last Refresh, so the skin has to outlive its use here.
    const Skin* _skin = nullptr;
};

} // namespace Korvane
