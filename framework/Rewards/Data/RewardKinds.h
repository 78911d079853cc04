#pragma once

#include "framework/Rewards/Data/Reward.h"

namespace Korvane
{

class CurrencyReward final : public Reward
{
public:
    std::string_view Kind() const override { return "CurrencyReward"; }
    void Describe(Engine::Fields& fields) override;
    std::array<std::string, 2> GetSearchTags() const override { return {"CURRENCY", currencyId}; }
    int GetSearchAmount() const override { return amount; }

    std::string currencyId;
    int amount = 0;

private:
    bool OnGive() override;
};

class SkinReward final : public Reward
{
public:
    std::string_view Kind() const override { return "SkinReward"; }
    void Describe(Engine::Fields& fields) override;
    std::array<std::string, 2> GetSearchTags() const override { return {"SKIN", SkinGuid}; }

    bool HasAnythingToGive() const override;

    std::string SkinGuid;

private:
    /// Without an icon of its own it takes the skin's.
    void OnReady() override;
    bool OnGive() override;
};

/// Counts as given even when no skin of the rarity was left to unlock.
class RandomSkinReward final : public Reward
{
public:
    std::string_view Kind() const override { return "RandomSkinReward"; }
    void Describe(Engine::Fields& fields) override;
    std::array<std::string, 2> GetSearchTags() const override
    {
        return {"RANDOM SKIN", std::string(Engine::NameOf(Rarity))};
    }
    bool HasAnythingToGive() const override;

    Korvane::Rarity Rarity = Korvane::Rarity::COMMON;
    int Amount = 1;

private:
    bool OnGive() override;
};

/// Ends interstitials for good.
class NoAdsReward final : public Reward
{
public:
    std::string_view Kind() const override { return "NoAdsReward"; }
    std::array<std::string, 2> GetSearchTags() const override { return {"NO ADS", "NO ADS"}; }

private:
    bool OnGive() override;
};

/// For a list that holds currency rewards alone; "kind" may be left out.
void Transfer(const Engine::Field& field, std::unique_ptr<CurrencyReward>& reward);

} // namespace Korvane
