#pragma once

#include "framework/Infrastructure/Configuration.h"
#include "framework/Rewards/Data/Reward.h"

namespace Engine
{
class Assets;
struct Sprite;
} // namespace Engine

namespace Korvane
{

/// A row of rewards, taken in order for one ad or one skip token each.
struct ChainOffer
{
    void Describe(Engine::Fields& fields);

    void Validate() { art.Validate(); }
    bool ValidateForCloud(Engine::Assets& assets) const;

    std::string id;
    AssetLink<Engine::Sprite> art;
    RewardList rewards;
};

struct ChainOffersConfiguration : IConfiguration
{
    static constexpr std::string_view DefaultPath = "Configuration/Chain Offers Configuration";

    void Describe(Engine::Fields& fields);

    /// One a day; the last stays.
    std::vector<ChainOffer> Offers;
};

using DefaultChainOffersConfiguration = DefaultConfiguration<ChainOffersConfiguration>;

} // namespace Korvane
