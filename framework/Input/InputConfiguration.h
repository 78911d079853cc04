/*
 * Holds one sensitivity multiplier for phones and one for desktops, and bounds both with the same
 * check.
 */
#pragma once

#include "framework/Infrastructure/Configuration.h"

namespace Korvane
{

struct InputConfiguration : IConfiguration
{
    static constexpr std::string_view DefaultPath = "Configuration/Input Configuration";

    void Describe(Engine::Fields& fields)
    {
        // The name serves both as the field's key and in the check, so the two cannot drift apart.
        // 0 is refused and 1000 is accepted.
        const auto multiplier = [&](std::string_view name, float& value)
        { fields(name, value).Require(name, value > 0 && value <= 1000, "must be above 0 and at most 1000"); };
        multiplier("mobileSensitivityMultiplier", mobileSensitivityMultiplier);
        multiplier("pcSensitivityMultiplier", pcSensitivityMultiplier);
    }

    float mobileSensitivityMultiplier = 0.5f;
    float pcSensitivityMultiplier = 5;
};

using DefaultInputConfiguration = DefaultConfiguration<InputConfiguration>;

} // namespace Korvane
