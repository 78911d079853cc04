#pragma once

#include "framework/Purchases/Data/Purchase.h"
#include "services/Store/IStorePrices.h"

namespace Korvane::PriceTexts
{

/// A currency's sprite and the amount, or the store's own text for money.
std::string Price(const Purchase& purchase, const Services::IStorePrices& prices);

/// What a discounted offer would cost without its discount.
std::string OldPrice(const Purchase& purchase, const Services::IStorePrices& prices);

std::string Discount(const BasePurchaseVisual& visual);
std::string Benefit(const BasePurchaseVisual& visual);

} // namespace Korvane::PriceTexts
