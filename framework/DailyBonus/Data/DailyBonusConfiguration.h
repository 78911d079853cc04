/*
 * Holds the daily bonus calendar as nested records, weeks of days of rewards, where each level
 * checks its own part when it is described.
 */
#pragma once

#include "framework/Infrastructure/Configuration.h"
#include "framework/Rewards/Data/Reward.h"

namespace Korvane
{

struct DailyBonus
{
    void Describe(Engine::Fields& fields)
    {
        fields("Rewards", Rewards).Require("Rewards", !Rewards.empty(), "must not be empty");
    }

    RewardList Rewards;
};

struct DailyBonusWeek
{
    static constexpr int Days = 7;

    void Describe(Engine::Fields& fields)
    {
        // A longer week passes too, but its extra days do not come up for claiming, since the
        // service moves to the next week after seven claims.
        fields("Bonuses", Bonuses).Require("Bonuses", Bonuses.size() >= Days, "must have seven days");
    }

    std::vector<DailyBonus> Bonuses;
};

struct DailyBonusConfiguration : IConfiguration
{
    static constexpr std::string_view DefaultPath = "Configuration/Daily Bonus Configuration";

    void Describe(Engine::Fields& fields)
    {
        fields("weeks", weeks).Require("weeks", !weeks.empty(), "must not be empty");
    }

    /// The first comes again after the last.
    std::vector<DailyBonusWeek> weeks;
};

using DefaultDailyBonusConfiguration = DefaultConfiguration<DailyBonusConfiguration>;

} // namespace Korvane
