#pragma once

#include "framework/Rewards/Data/Reward.h"

namespace Korvane
{

/// The one way in which the game gives a reward.
struct GiveRewardCommand
{
    Korvane::Reward& Reward;
    /// Where it comes from, for analytics.
    std::string Source;

    void Describe(Engine::Fields& fields) { fields("Reward", Reward.id)("Source", Source); }
};

} // namespace Korvane
