/*
 * Enters the framework's component types in the registry, each under a text name equal to its
 * class name. It is one flat list of calls that creates no component. The daily bonus screen and
 * its tiles are not in the list.
 */
#include "framework/FrameworkComponents.h"

#include "engine/Scene/ComponentRegistry.h"
#include "framework/Ads/UI/UIAdsCountdownScreen.h"
#include "framework/Ads/UI/UIFailedAdsScreen.h"
#include "framework/Ads/UI/UIPrivacyButton.h"
#include "framework/Ads/UI/UIRewardedAdScreen.h"
#include "framework/Camera/Cameras.h"
#include "framework/Currency/UI/UICurrencyBuyButton.h"
#include "framework/Currency/UI/UICurrencyCounter.h"
#include "framework/Localization/UILanguageScreen.h"
#include "framework/Modules/UI/SettingsSliders.h"
#include "framework/Modules/UI/UISettingsScreen.h"
#include "framework/Modules/Utils/BillboardText.h"
#include "framework/Modules/Utils/PlatformOnly.h"
#include "framework/Modules/Utils/Singletoner.h"
#include "framework/Notification/UIAlarmCounter.h"
#include "framework/Rate/UIRatePopUp.h"
#include "framework/Rate/UiStarAnimation.h"
#include "framework/Rewards/UI/UIRewardFrame.h"
#include "framework/Scenes/UISceneLoadButton.h"
#include "framework/Sound/UIButtonSound.h"
#include "framework/Sound/VolumeChanger.h"
#include "framework/Time/UITimerCounter.h"
#include "framework/UI/LoadingView.h"
#include "framework/UI/ScreenControls.h"
#include "framework/UI/UICountDown.h"
#include "framework/UI/UIDecorations.h"
#include "framework/UI/UIObjectRotator.h"
#include "framework/UI/UIRoot.h"

namespace Korvane
{

// To add a component, include its header and add a call. The type and the name are separate
// arguments, so the compiler does not notice when they disagree.
void RegisterFrameworkComponents(Engine::ComponentRegistry& registry)
{
    registry.Add<MainCamera>("MainCamera");
    registry.Add<UICamera>("UICamera");
    registry.Add<UIRoot>("UIRoot");
    registry.Add<LoadingView>("LoadingView");
    // Registered in its own right although it is also a base class, as for the daily bonus screen,
    // so a screen without special behaviour needs no class of its own.
    registry.Add<UIScreen>("UIScreen");
    registry.Add<UIOpenScreenButton>("UIOpenScreenButton");
    registry.Add<UIOpenScreenTrigger>("UIOpenScreenTrigger");
    registry.Add<UICloseAllScreensButton>("UICloseAllScreensButton");
    registry.Add<UISceneLoadButton>("UISceneLoadButton");
    registry.Add<UIButtonSound>("UIButtonSound");
    registry.Add<VolumeChanger>("VolumeChanger");
    registry.Add<UITimerCounter>("UITimerCounter");
    registry.Add<UIAlarmCounter>("UIAlarmCounter");
    registry.Add<UISettingsScreen>("UISettingsScreen");
    registry.Add<UIVolumeSlider>("UIVolumeSlider");
    registry.Add<UISensitivitySlider>("UISensitivitySlider");
    registry.Add<UIApplicationVersionCounter>("UIApplicationVersionCounter");
    registry.Add<UILanguageScreen>("UILanguageScreen");
    registry.Add<UILanguageButton>("UILanguageButton");
    // Spelled exactly as the class is. Renaming the class would not change this string, and
    // whatever refers to the component by name depends on the string.
    registry.Add<UILangugateButtonVisual>("UILangugateButtonVisual");
    registry.Add<UIObjectRotator>("UIObjectRotator");
    registry.Add<UIFxRotator>("UIFxRotator");
    registry.Add<ImageScroller>("ImageScroller");
    registry.Add<UICountDown>("UICountDown");
    registry.Add<UIAdsCountdownScreen>("UIAdsCountdownScreen");
    registry.Add<UIFailedAdsScreen>("UIFailedAdsScreen");
    registry.Add<UIRewardedAdScreen>("UIRewardedAdScreen");
    registry.Add<UIPrivacyButton>("UIPrivacyButton");
    registry.Add<UIRatePopUp>("UIRatePopUp");
    // The prefix has a small "i", unlike its neighbours, and the name has to be used in that form.
    registry.Add<UiStarAnimation>("UiStarAnimation");
    registry.Add<BillboardText>("BillboardText");
    registry.Add<MobileOnly>("MobileOnly");
    registry.Add<PCOnly>("PCOnly");
    registry.Add<Singletoner>("Singletoner");
    // Registration alone does not make this and the buy button usable. Both need the currency
    // service and the command processor through Construct before they are activated, and the
    // counter needs the tweens as well.
    registry.Add<UICurrencyCounter>("UICurrencyCounter");
    registry.Add<UICurrencyBuyButton>("UICurrencyBuyButton");
    // The daily bonus tiles and the celebration hold frames of this type and fill one for each
    // reward.
    registry.Add<UIRewardFrame>("UIRewardFrame");
}

} // namespace Korvane
