/*
 * Fills in whichever price texts and badges a widget has, and leaves alone those whose handles are
 * empty.
 */
#include "framework/Purchases/UI/OfferLabels.h"

#include "engine/Scene/Object.h"

namespace Korvane
{
using namespace Engine;

namespace
{

void SetShown(const Handle<Object>& object, bool shown)
{
    if (object)
        object->SetActive(shown);
}

void Write(const Handle<Text>& mesh, const std::string& text)
{
    if (mesh)
        mesh->SetText(text);
}

} // namespace

void OfferLabels::Show(const Purchase& purchase, const Services::IStorePrices& prices) const
{
    Write(priceMesh, PriceTexts::Price(purchase, prices));
    // The price needs no base visual, but everything below does, so the badges are hidden instead
    // of keeping an earlier offer's state.
    if (!purchase.baseVisual)
        return HideBadges();

    const BasePurchaseVisual& visual = *purchase.baseVisual;
    SetShown(bestDealBadge, visual.bestDeal);
    SetShown(benefitBadge, visual.benefit);
    SetShown(discountBadge, visual.discount);
    SetShown(oldPriceVisual, visual.discount);
    // The text's own object is switched as well, since it need not lie under oldPriceVisual.
    SetShown(oldPriceMesh ? &oldPriceMesh->GetObject() : nullptr, visual.discount);
    Write(benefitMesh, PriceTexts::Benefit(visual));
    Write(discountMesh, PriceTexts::Discount(visual));
    // The texts are written whether or not their badges are shown; with no discount the percentage
    // plays no part in what the player sees.
    Write(oldPriceMesh, PriceTexts::OldPrice(purchase, prices));
}

void OfferLabels::HideBadges() const
{
    for (const Handle<Object>& badge : {bestDealBadge, benefitBadge, discountBadge, oldPriceVisual})
        SetShown(badge, false);
    SetShown(oldPriceMesh ? &oldPriceMesh->GetObject() : nullptr, false);
}

} // namespace Korvane
