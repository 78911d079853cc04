#pragma once

#include "engine/Canvas/Graphics/Text.h"
#include "engine/Scene/Handle.h"
#include "framework/Purchases/Logic/PriceTexts.h"

namespace Korvane
{

/// The prices and badges that an offer's widgets have in common. A widget shows those that its template gives it.
struct OfferLabels
{
    void Show(const Purchase& purchase, const Services::IStorePrices& prices) const;
    void HideBadges() const;

    Engine::Handle<Engine::Text> priceMesh;
    Engine::Handle<Engine::Text> oldPriceMesh;
    Engine::Handle<Engine::Object> oldPriceVisual;
    Engine::Handle<Engine::Object> discountBadge;
    Engine::Handle<Engine::Text> discountMesh;
    Engine::Handle<Engine::Object> benefitBadge;
    Engine::Handle<Engine::Text> benefitMesh;
    Engine::Handle<Engine::Object> bestDealBadge;
};

} // namespace Korvane
