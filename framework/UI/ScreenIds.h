/*
 * Holds string ids by which code can name screens to the UI service, which finds them by exact,
 * case-sensitive match.
 */
#pragma once

namespace Korvane::ScreenIds
{

inline constexpr const char* Hud = "HUD";
inline constexpr const char* Shop = "SHOP";
// In mixed case, so a template that says "SETTINGS" would not match it.
inline constexpr const char* Settings = "Settings";
inline constexpr const char* ParkourFailedPopup = "PARKOUR_FAILED_POPUP";
inline constexpr const char* ParkourVictoryPopup = "PARKOUR_VICTORY_POPUP";
// The string is plural though the constant is not; only the string is compared.
inline constexpr const char* Chance = "CHANCES";
inline constexpr const char* SkinSelector = "SKIN_SELECTOR";
inline constexpr const char* SkinReceived = "SKIN_RECEIVED";
inline constexpr const char* Roulette = "ROULETTE";
inline constexpr const char* AdsCountdown = "ADS_COUNTDOWN";
inline constexpr const char* AdsFailed = "ADS_FAILED";
inline constexpr const char* AdsStarterPack = "ADS_STARTER_PACK";
inline constexpr const char* DailyBonus = "DAILY_BONUS";
inline constexpr const char* RateScreen = "RATE_SCREEN";
inline constexpr const char* RewardedAd = "REWARDED_AD";

} // namespace Korvane::ScreenIds
