/*
 * Fills an offer card from the shop registry: icon and amount come from the offer's base visual,
 * while the labels work from the offer and the store prices. Init runs from OnCreate when the card
 * is set to fill itself, and can be called with another id. Either way Construct must have stored
 * its pointers before.
 */
#pragma once

#include "engine/Canvas/Graphics/Image.h"
#include "engine/Scene/Linker.h"
#include "framework/Purchases/UI/OfferLabels.h"
#include "framework/Shop/Logic/ShopRegistry.h"

namespace Korvane
{

/// An offer's card in a list or grid group.
class UIPurchaseFrame final : public Engine::Component
{
public:
    void Describe(Engine::Fields& fields) override
    {
        fields("purchaseId", _purchaseId)("autoInit", _autoInit)("icon", _icon)("amountMesh", _amountMesh);
        fields("bestDealBadge", _labels.bestDealBadge)("discountBadge", _labels.discountBadge);
        fields("benefitBadge", _labels.benefitBadge)("benefitMesh", _labels.benefitMesh);
        fields("discountMesh", _labels.discountMesh)("defaultPriceVisual", _defaultPriceVisual);
    }

    void Construct(ShopRegistry& shopRegistry, Services::IStorePrices& prices)
    {
        _shopRegistry = &shopRegistry;
        _prices = &prices;
    }

    /// Does nothing for an id that names no offer with a look.
    void Init(const std::string& id)
    {
        const Purchase* purchase = _shopRegistry->FindPurchase(id);
        if (!purchase || !purchase->baseVisual)
            return;
        // Stored only once the offer is found, so a failed call leaves the earlier offer's id and
        // picture in place.
        _purchaseId = id;
        _icon->SetSprite(purchase->baseVisual->icon);
        _amountMesh->SetText(purchase->baseVisual->amountText);
        _labels.Show(*purchase, *_prices);
        // This object is optional. It shows only for a discounted offer paid in-app; a discount
        // with another payment mode hides it.
        if (_defaultPriceVisual)
            _defaultPriceVisual->SetActive(purchase->baseVisual->discount && purchase->mode == PurchaseMode::IN_APP);
    }

private:
    void OnCreate() override
    {
        if (_autoInit)
            Init(_purchaseId);
    }

    std::string _purchaseId;
    bool _autoInit = false;
    Engine::Handle<Engine::Image> _icon;
    Engine::Handle<Engine::Text> _amountMesh;
    Engine::Handle<Engine::Object> _defaultPriceVisual;
    OfferLabels _labels;
    ShopRegistry* _shopRegistry = nullptr;
    Services::IStorePrices* _prices = nullptr;
};

} // namespace Korvane
