/*
 * Looks up the shop offer behind a skin, shows its price and, when clicked, sends the purchase
 * command for it. Refresh keeps the offer in _purchase and OnClick dereferences it, so a click
 * relies on an earlier Refresh that found one. The texts are made during Refresh, which has to run
 * again for a changed price to appear.
 */
#pragma once

#include "engine/Canvas/Graphics/Text.h"
#include "engine/Scene/Linker.h"
#include "framework/Commands/ICommandProcessor.h"
#include "framework/Purchases/Commands/PurchaseCommands.h"
#include "framework/Purchases/Logic/PriceTexts.h"
#include "framework/Shop/Logic/ShopRegistry.h"
#include "framework/Skins/Data/Skin.h"
#include "framework/UI/ButtonAction.h"
#include "services/Store/IStorePrices.h"

namespace Korvane
{

/// Buys the offer that a skin comes with.
class UISkinSelectorFiatBuyButton final : public ButtonAction
{
public:
    void Describe(Engine::Fields& fields) override
    {
        fields("discountBadge", _discountBadge)("priceMesh", _priceMesh)("defaultPriceMesh", _defaultPriceMesh)(
            "discountMesh", _discountMesh);
    }

    void Construct(ShopRegistry& shopRegistry, ICommandProcessor& commandProcessor, Services::IStorePrices& prices)
    {
        _shopRegistry = &shopRegistry;
        _commandProcessor = &commandProcessor;
        _prices = &prices;
    }

    /// Shows the button, unless the shop has no such offer to show.
    void Refresh(const Skin& skin)
    {
        _purchase = _shopRegistry->FindPurchase(skin.purchaseId);
        // An offer without a base visual counts as missing, since the discount state below is read
        // from it.
        const bool shown = _purchase && _purchase->baseVisual;
        GetObject().SetActive(shown);
        if (!shown)
            return;
        const BasePurchaseVisual& visual = *_purchase->baseVisual;
        // Set both ways, because the same button serves one skin after another and may still show
        // the last one's discount.
        _discountBadge->SetActive(visual.discount);
        _defaultPriceMesh->GetObject().SetActive(visual.discount);
        _priceMesh->SetText(PriceTexts::Price(*_purchase, *_prices));
        // The old price has just been hidden here, so its text may stay stale until a discounted
        // offer rewrites it.
        if (!visual.discount)
            return;
        _defaultPriceMesh->SetText(PriceTexts::OldPrice(*_purchase, *_prices));
        _discountMesh->SetText(PriceTexts::Discount(visual));
    }

private:
    void OnClick() override { _commandProcessor->Process(MakePurchaseCommand{*_purchase}); }

    Engine::Handle<Engine::Object> _discountBadge;
    Engine::Handle<Engine::Text> _priceMesh;
    Engine::Handle<Engine::Text> _defaultPriceMesh;
    Engine::Handle<Engine::Text> _discountMesh;
    ShopRegistry* _shopRegistry = nullptr;
    ICommandProcessor* _commandProcessor = nullptr;
    Services::IStorePrices* _prices = nullptr;
    // Borrowed from the registry; null when the last lookup found nothing.
    Purchase* _purchase = nullptr;
};

} // namespace Korvane
