/*
 * Builds the price, old price and badge texts that an offer's widgets show. Prices in a currency
 * come from the offer itself, those in money from the store by offer id.
 */
#include "framework/Purchases/Logic/PriceTexts.h"

#include <fmt/format.h>

namespace Korvane
{

namespace
{

template <class Amount>
std::string InCurrency(const Purchase& purchase, Amount amount)
{
    return fmt::format("<sprite name=\"{0}\"> {1}", purchase.priceCurrency, amount);
}

Services::StorePrice InMoney(const Purchase& purchase, const Services::IStorePrices& prices)
{
    // An offer that the store does not know shows "-" as its price.
    return prices.Find(purchase.id).value_or(Services::StorePrice{"-"});
}

} // namespace

std::string PriceTexts::Price(const Purchase& purchase, const Services::IStorePrices& prices)
{
    return purchase.mode == PurchaseMode::CURRENCY ? InCurrency(purchase, purchase.price)
                                                   : InMoney(purchase, prices).text;
}

std::string PriceTexts::OldPrice(const Purchase& purchase, const Services::IStorePrices& prices)
{
    // The offer must have a base visual; OfferLabels::Show returns before this call when there is
    // none.
    const BasePurchaseVisual& visual = *purchase.baseVisual;
    // Undoes the discount: at 25 percent the share is 0.75, so a price of 75 was 100.
    const float share = 1 - static_cast<float>(visual.discountPercentage) / 100;
    // Rounded to a whole amount: 50 at 30 percent off gives 71.43, shown as "71".
    if (purchase.mode == PurchaseMode::CURRENCY)
        return InCurrency(purchase, fmt::format("{:.0f}", std::nearbyint(static_cast<float>(purchase.price) / share)));

    const Services::StorePrice price = InMoney(purchase, prices);
    // A price listed for the store's currency wins over the computed one, which is only as exact
    // as the rounded percentage.
    const auto listed = visual.basePriceMap.find(price.currencyCode);
    return fmt::format("{:.2f}", listed != visual.basePriceMap.end() ? listed->second : price.amount / share);
}

std::string PriceTexts::Discount(const BasePurchaseVisual& visual)
{
    return fmt::format("-{0}%", visual.discountPercentage);
}

std::string PriceTexts::Benefit(const BasePurchaseVisual& visual)
{
    return fmt::format("+{0}%", visual.benefitPercentage);
}

} // namespace Korvane
