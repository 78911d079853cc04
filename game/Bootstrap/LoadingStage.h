#pragma once

#include <array>
#include <string_view>

namespace Tamberlo
{

enum class LoadingStage
{
    ANALYTIC,
    GAME_CONFIGURATION,
    CAMERAS,
    PROGRESS,
    SKINS,
    DAILY_BONUS,
    CURRENCY,
    ROULETTE,
    INPUT,
    POOLS,
    PRESENTS,
    SHADERS,
    ADS,
    CHAIN_OFFERS,
    CHANCES,
    PURCHASES,
    SHOP_REGISTRY,
    SHOP
};

struct StageProgress
{
    std::string_view name;
    float progress;
};

/// What the bar shows once a stage is done. `PROGRESS` is done first, so the bar moves back once.
constexpr StageProgress ProgressOf(LoadingStage stage)
{
    // NOLINTNEXTLINE(readability-identifier-naming): the name by which the loader's steps are known.
    constexpr std::array<StageProgress, 18> stageProgressMap{{
        {"ANALYTIC", 0.10f},
        {"GAME_CONFIGURATION", 0.12f},
        {"CAMERAS", 0.14f},
        {"PROGRESS", 0.19f},
        {"SKINS", 0.22f},
        {"DAILY_BONUS", 0.25f},
        {"CURRENCY", 0.30f},
        {"ROULETTE", 0.32f},
        {"INPUT", 0.34f},
        {"POOLS", 0.40f},
        {"PRESENTS", 0.42f},
        {"SHADERS", 0.47f},
        {"ADS", 0.50f},
        {"CHAIN_OFFERS", 0.52f},
        {"CHANCES", 0.55f},
        {"PURCHASES", 0.60f},
        {"SHOP_REGISTRY", 0.65f},
        {"SHOP", 0.70f},
    }};
    return stageProgressMap[static_cast<std::size_t>(stage)];
}

} // namespace Tamberlo
