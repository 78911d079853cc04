#pragma once

#include "framework/Shop/Data/ShopGift.h"

namespace Korvane
{

/// Asks for the rewarded ad that earns the gift.
struct ClaimShopGiftCommand
{
    Korvane::ShopGift& ShopGift;

    void Describe(Engine::Fields& fields) { fields("ShopGift", ShopGift.id); }
};

} // namespace Korvane
