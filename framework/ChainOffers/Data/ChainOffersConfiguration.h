#pragma once

#include "engine/Assets/Assets.h"
#include "engine/Canvas/Graphics/Sprite.h"
#include "framework/Infrastructure/Configuration.h"
#include "framework/Rewards/Data/Reward.h"

namespace Korvane
{

/// A row of rewards, taken in order for one ad or one skip token each.
struct ChainOffer
{
    void Describe(Engine::Fields& fields)
    {
        fields.Required("id", id)("rewards", rewards).Require("rewards", !rewards.empty(), "must not be empty");
        art.Describe(fields, "art");
    }

    void Validate() { art.Validate(); }
    bool ValidateForCloud(Engine::Assets& assets) const { return art.LoadsOrIsUnset(assets); }

    std::string id;
    AssetLink<Engine::Sprite> art;
    RewardList rewards;
};

struct ChainOffersConfiguration : IConfiguration
{
    static constexpr std::string_view DefaultPath = "Configuration/Chain Offers Configuration";

    void Describe(Engine::Fields& fields)
    {
        fields("Offers", Offers).Require("Offers", !Offers.empty(), "must not be empty");
    }

    /// One a day; the last stays.
    std::vector<ChainOffer> Offers;
};

using DefaultChainOffersConfiguration = DefaultConfiguration<ChainOffersConfiguration>;

} // namespace Korvane
