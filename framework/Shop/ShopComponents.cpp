/*
 * Enters the component classes of the shop, purchases, daily bonus, chain offers, roulette and
 * chances into the engine's registry, each under a text name. The calls do not use one another's
 * results; they are only grouped by feature.
 */
#include "framework/Shop/ShopComponents.h"

#include "engine/Scene/ComponentRegistry.h"
#include "framework/ChainOffers/UI/UIChainOfferScreen.h"
#include "framework/Chances/UI/ChanceButtons.h"
#include "framework/Chances/UI/UIChancesScreen.h"
#include "framework/DailyBonus/UI/UIDailyBonusScreen.h"
#include "framework/Purchases/UI/UIOneTimePurchaseFrame.h"
#include "framework/Purchases/UI/UIPackPurchasesHUD.h"
#include "framework/Purchases/UI/UIPurchaseButton.h"
#include "framework/Purchases/UI/UIPurchaseFrame.h"
#include "framework/Roulette/UI/UIRouletteScreen.h"
#include "framework/Roulette/UI/UIWheelPiece.h"
#include "framework/Roulette/UI/UIWheelPrize.h"
#include "framework/Roulette/UI/WheelEntrances.h"
#include "framework/Shop/UI/UIFramedShopGroup.h"
#include "framework/Shop/UI/UIOpenCurrencyShopScreenButton.h"
#include "framework/Shop/UI/UISelectableShopFrame.h"
#include "framework/Shop/UI/UIShopGiftFrame.h"
#include "framework/Shop/UI/UIShopGroupSelectButton.h"
#include "framework/Shop/UI/UIShopScreen.h"
#include "framework/Shop/UI/UIStarterPackScreen.h"

namespace Korvane
{

void RegisterShopComponents(Engine::ComponentRegistry& registry)
{
    // The names are written out as text and match the class names, but nothing ties the two
    // together: renaming a class leaves its registered name as it was. The plain, 2x2 and 3x2
    // groups each have an entry, as a call names one type.
    registry.Add<UIShopScreen>("UIShopScreen");
    registry.Add<UIShopGroupSelectButton>("UIShopGroupSelectButton");
    registry.Add<UIShopGroup>("UIShopGroup");
    registry.Add<UIShopGroup2x2>("UIShopGroup2x2");
    registry.Add<UIShopGroup3x2>("UIShopGroup3x2");
    registry.Add<UIFramedShopGroup>("UIFramedShopGroup");
    registry.Add<UISelectableShopFrame>("UISelectableShopFrame");
    registry.Add<UIShopBigFrame>("UIShopBigFrame");
    registry.Add<UIShopGiftFrame>("UIShopGiftFrame");
    registry.Add<UIOpenCurrencyShopScreenButton>("UIOpenCurrencyShopScreenButton");

    // The HUD's list of packs and the frame for a single pack are separate components, so each
    // needs its entry.
    registry.Add<UIPurchaseFrame>("UIPurchaseFrame");
    registry.Add<UIPurchaseButton>("UIPurchaseButton");
    registry.Add<UIOneTimePurchaseFrame>("UIOneTimePurchaseFrame");
    registry.Add<UIPackPurchasesHUD>("UIPackPurchasesHUD");
    registry.Add<UIHudPackPurchaseFrame>("UIHudPackPurchaseFrame");
    registry.Add<UIStarterPackScreen>("UIStarterPackScreen");

    // Daily bonus and chain offers follow one pattern, a screen and its frame.
    registry.Add<UIDailyBonusScreen>("UIDailyBonusScreen");
    registry.Add<UIDailyBonusFrame>("UIDailyBonusFrame");
    registry.Add<UIChainOfferScreen>("UIChainOfferScreen");
    registry.Add<UIChainOfferFrame>("UIChainOfferFrame");

    // PickerWheel and RouletteStand go without the UI prefix in both class and text; the two must
    // be kept alike by hand.
    registry.Add<UIRouletteScreen>("UIRouletteScreen");
    registry.Add<PickerWheel>("PickerWheel");
    registry.Add<UIWheelPiece>("UIWheelPiece");
    registry.Add<UIWheelPrize>("UIWheelPrize");
    registry.Add<UIUprightOnWheel>("UIUprightOnWheel");
    registry.Add<UIWheelFrame>("UIWheelFrame");
    registry.Add<RouletteStand>("RouletteStand");

    // The last two entries are the buttons, one for the roulette's chances and one for the skins'.
    // A new component also needs its header among the includes above, since the calls take the
    // class itself as a template argument.
    registry.Add<UIChancesScreen>("UIChancesScreen");
    registry.Add<UIChanceGroup>("UIChanceGroup");
    registry.Add<UIChanceFrame>("UIChanceFrame");
    registry.Add<UIShowRouletteChanceButton>("UIShowRouletteChanceButton");
    registry.Add<UIShowSkinsChanceButton>("UIShowSkinsChanceButton");
}

} // namespace Korvane
