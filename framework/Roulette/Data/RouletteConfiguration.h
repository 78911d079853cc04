#pragma once

#include "framework/Infrastructure/Configuration.h"
#include "framework/Rewards/Data/Reward.h"

namespace Korvane
{

struct WheelPiece
{
    void Describe(Engine::Fields& fields)
    {
        fields.Required("reward", reward)("Chance", Chance).Require("Chance", Chance >= 0, "must not be negative");
    }

    std::unique_ptr<Reward> reward;
    /// A relative weight, which the chances screen shows as a percentage.
    float Chance = 100;
};

struct RouletteConfiguration : IConfiguration
{
    static constexpr std::string_view DefaultPath = "Configuration/Roulette Configuration";

    void Describe(Engine::Fields& fields)
    {
        fields("Pieces", Pieces).Require("Pieces", !Pieces.empty(), "must not be empty");
        fields.Require("Pieces", Pieces.size() <= 100, "must not hold more than 100");
        fields("cooldown", cooldown).Require("cooldown", cooldown >= 0, "must not be negative");
    }

    /// Clockwise from the pointer.
    std::vector<WheelPiece> Pieces;
    /// Seconds between spins, and before the first of each launch.
    float cooldown = 0;
};

using DefaultRouletteConfiguration = DefaultConfiguration<RouletteConfiguration>;

} // namespace Korvane
