#pragma once

#include "framework/Infrastructure/Configuration.h"

namespace Tamberlo
{

/// What jumps out of a present, and how.
struct PresentConfiguration : Korvane::IConfiguration
{
    static constexpr std::string_view DefaultPath = "Configuration/Present Configuration";

    void Describe(Engine::Fields& fields)
    {
        fields("CoinDropChance", CoinDropChance)("Duration", Duration)("JumpCount", JumpCount)("JumpPower", JumpPower);
        fields.Require("CoinDropChance", CoinDropChance >= 0 && CoinDropChance <= 1, "must be from 0 to 1");
        fields.Require("Duration", Duration >= 0, "must not be negative");
        fields.Require("JumpCount", JumpCount >= 1, "must be at least 1");
    }

    float CoinDropChance = 0; ///< Otherwise it is a gem.
    float Duration = 0;       ///< Seconds of the flight,
    int JumpCount = 0;        ///< its hops,
    float JumpPower = 0;      ///< and their height.
};

using PresentConfigurationSO = Korvane::DefaultConfiguration<PresentConfiguration>;

} // namespace Tamberlo
