/*
 * Shows one offer in the HUD's carousel and, when clicked, asks for the shop to open at it.
 * Construct must come before Init, which needs the store prices, and before a click, which needs
 * the other two services. Init copies the offer's id, so a click no longer needs the offer itself.
 */
#pragma once

#include "engine/Canvas/Graphics/Image.h"
#include "engine/Canvas/Graphics/LocalizedText.h"
#include "engine/Scene/Linker.h"
#include "framework/Analytics/IAnalyticService.h"
#include "framework/Purchases/UI/OfferLabels.h"
#include "framework/Shop/Commands/ShopCommands.h"
#include "framework/UI/ButtonAction.h"

namespace Korvane
{

/// One panel of the HUD's carousel, which opens the shop at its offer.
class UIHudPackPurchaseFrame final : public ButtonAction
{
public:
    using Factory = std::function<UIHudPackPurchaseFrame&(const Purchase&)>;

    // No field is bound to bestDealBadge, so that handle stays empty and OfferLabels passes over
    // it.
    void Describe(Engine::Fields& fields) override
    {
        fields("titleLocalize", _titleLocalize)("background", _background)("icon", _icon);
        fields("priceMesh", _labels.priceMesh)("oldPriceVisual", _labels.oldPriceVisual)("oldPriceMesh",
                                                                                         _labels.oldPriceMesh);
        fields("benefitFrame", _labels.benefitBadge)("benefitTextMesh", _labels.benefitMesh);
        fields("discountFrame", _labels.discountBadge)("discountTextMesh", _labels.discountMesh);
    }

    void Construct(ICommandProcessor& commandProcessor, IAnalyticService& analyticService,
                   Services::IStorePrices& prices)
    {
        _commandProcessor = &commandProcessor;
        _analyticService = &analyticService;
        _prices = &prices;
    }

    void Init(const Purchase& purchase)
    {
        // Set before the early return, so a click names the right offer even if the panel has no
        // look to show.
        _purchaseId = purchase.id;
        // Both looks are needed: the title and badges come from the base one, the pictures from
        // the HUD one.
        if (!purchase.baseVisual || !purchase.hudVisual)
            return;
        _labels.Show(purchase, *_prices);
        _titleLocalize->SetTerm(purchase.baseVisual->titleTerm);
        _icon->SetSprite(purchase.hudVisual->icon);
        _background->SetSprite(purchase.hudVisual->background);
    }

private:
    void OnClick() override
    {
        // The event goes out before the command that opens the shop.
        _analyticService->SendDesignEvent("Purchase HUD Clicked", _purchaseId);
        _commandProcessor->Process(OpenPurchaseCommand{_purchaseId});
    }

    Engine::Handle<Engine::LocalizedText> _titleLocalize;
    Engine::Handle<Engine::Image> _background;
    Engine::Handle<Engine::Image> _icon;
    OfferLabels _labels;
    // Borrowed, like the two pointers below; they must outlive the panel.
    ICommandProcessor* _commandProcessor = nullptr;
    IAnalyticService* _analyticService = nullptr;
    Services::IStorePrices* _prices = nullptr;
    std::string _purchaseId;
};

} // namespace Korvane
