/*
 * Builds a group's view by spawning a card for each purchase, additional object and gift, through
 * virtual steps that derived layouts replace. NextParent picks the container for each card.
 */
#include "framework/Shop/UI/UIShopGroup.h"

#include "framework/Purchases/UI/UIPurchaseButton.h"
#include "framework/Purchases/UI/UIPurchaseFrame.h"
#include "framework/Shop/UI/UIShopGiftFrame.h"

namespace Korvane
{
using namespace Engine;

void UIShopGroup::Describe(Fields& fields)
{
    fields("framesParent", _framesParent)("hasScrollbar", _hasScrollbar)("scrollbar", _scrollbar);
}

void UIShopGroup::Init(PurchaseGroup& group)
{
    // The order matters. Additional objects are placed by index among the purchases already there,
    // and gifts come last to go in front. UIShopGrid also counts its NextParent calls, so gifts
    // placed earlier would use up first-row places.
    for (Purchase& purchase : group.Purchases)
        RegisterPurchase(purchase);
    for (const PurchaseGroupAdditionalObject& object : group.AdditionalObjects)
        RegisterAdditionalObject(object);
    for (const ShopGift& gift : group.Gifts)
        RegisterGift(gift);
}

void UIShopGroup::OnGroupShowed()
{
    if (_hasScrollbar)
        _scrollbar->JumpToStart();
}

void UIShopGroup::RegisterPurchase(Purchase& purchase)
{
    const Object& card = GetSpawner().Spawn(purchase.baseVisual->prefab, {.parent = &NextParent(Item::Other)});
    // A prefab may carry a purchase frame, a button, both or neither; whichever is found gets the
    // id.
    if (auto* frame = card.Get<UIPurchaseFrame>())
        frame->Init(purchase.id);
    if (auto* button = card.GetInChildren<UIPurchaseButton>())
        button->Activate(purchase.id);
}

void UIShopGroup::RegisterAdditionalObject(const PurchaseGroupAdditionalObject& object)
{
    GetSpawner().Spawn(object.Prefab, {.parent = &NextParent(Item::Other)}).SetSiblingIndex(object.index);
}

void UIShopGroup::RegisterGift(const ShopGift& gift)
{
    Object& card = GetSpawner().Spawn(gift.frame, {.parent = &NextParent(Item::Gift)});
    if (auto* frame = card.GetInChildren<UIShopGiftFrame>())
        frame->Init(gift.id);
    // Each gift goes to the front, so gifts A and B end up as B, A.
    card.SetSiblingIndex(0);
}

} // namespace Korvane
