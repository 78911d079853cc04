/*
 * Gathers path strings as compile-time constants, so that their users share one spelling.
 */
#pragma once

#include <string_view>

namespace Korvane::KorvanePathes
{

// A mistyped path still compiles, and can show only when something looks it up. The views point at
// literals, which live for the whole run, so they may be kept without a copy.
inline constexpr std::string_view CurrencyDefinitions = "Currency/Definitions";
inline constexpr std::string_view SkinConfiguration = "Configuration/Skins Configuration";
inline constexpr std::string_view PurchaseConfiguration = "Configuration/Purchase Configuration";
inline constexpr std::string_view UiHudPackPurchaseFrame = "Purchases/Prefabs/UI HUD Pack Purchase Frame";
inline constexpr std::string_view UiShopScreen = "UI/Screens/UI Shop Screen";
inline constexpr std::string_view UiChancesScreen = "UI/Screens/UI Chance Screen";
inline constexpr std::string_view UiRoot = "UI/UI Root";
inline constexpr std::string_view UiLoadingView = "UI/UI Loading View";
inline constexpr std::string_view MainCamera = "Camera/Main Camera";
inline constexpr std::string_view UiCamera = "Camera/UI Camera";
inline constexpr std::string_view MainShadersCollection = "Initialization/Main Shaders Collection";

} // namespace Korvane::KorvanePathes
