/*
 * Holds the settings that decide which senders' plain messages are written: one default and two
 * lists of names, which Describe ties to text keys.
 */
#pragma once

#include "engine/Core/Fields.h"
#include "framework/Infrastructure/Configuration.h"

namespace Korvane
{

struct LoggingConfiguration : IConfiguration
{
    static constexpr std::string_view DefaultPath = "Configuration/Logging Configuration";

    void Describe(Engine::Fields& fields)
    {
        // The keys are separate strings, so renaming a member does not change them.
        fields("allEnabledByDefault", allEnabledByDefault)("enabledLogs", enabledLogs)("disabledLogs", disabledLogs);
    }

    /// True writes all but `disabledLogs`; false writes only `enabledLogs`.
    bool allEnabledByDefault = true;
    std::vector<std::string> enabledLogs;
    std::vector<std::string> disabledLogs;
};

using DefaultLoggingConfiguration = DefaultConfiguration<LoggingConfiguration>;

} // namespace Korvane
