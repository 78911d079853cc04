#pragma once

namespace Korvane::CloudKeys
{

/// The switch of the whole mechanism; each of the others links to a document that replaces one record.
inline constexpr const char* CloudEnabled = "CLOUD_ENABLED";
inline constexpr const char* AdsConfiguration = "ADS_CONFIGURATION";
inline constexpr const char* DailyBonusConfiguration = "DAILY_BONUS_CONFIGURATION";
inline constexpr const char* GameConfiguration = "GAME_CONFIGURATION";
inline constexpr const char* InputConfiguration = "INPUT_CONFIGURATION";
inline constexpr const char* PurchaseConfiguration = "PURCHASE_CONFIGURATION";
inline constexpr const char* RouletteConfiguration = "ROULETTE_CONFIGURATION";
inline constexpr const char* ChainOffersConfiguration = "CHAIN_OFFERS_CONFIGURATION";
inline constexpr const char* SkinRentConfiguration = "SKIN_RENT_CONFIGURATION";
inline constexpr const char* PresentConfiguration = "PRESENT_CONFIGURATION";
inline constexpr const char* SkinPricesConfiguration = "SKIN_PRICES_CONFIGURATION";
inline constexpr const char* SkinCollectionsConfiguration = "SKIN_COLLECTIONS_CONFIGURATION";

} // namespace Korvane::CloudKeys
