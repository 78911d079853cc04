/*
 * Holds the name of a scene and a frame rate target, and refuses values that cannot work while the
 * record is being read.
 */
#pragma once

#include "engine/Core/Fields.h"
#include "engine/Scene/Scenes.h"
#include "framework/Infrastructure/Configuration.h"

namespace Korvane
{

struct GameConfiguration : IConfiguration
{
    static constexpr std::string_view DefaultPath = "Configuration/Game Configuration";

    void Describe(Engine::Fields& fields)
    {
        fields("firstSceneName", firstSceneName)("targetFps", targetFps);
        // The checks below judge values that have just been read and need the assets of the
        // reading context, so any other pass ends here.
        if (!fields.IsReading())
            return;
        const bool exists = fields.Context().assets->Exists<Engine::Template>(Engine::Scenes::PathOf(firstSceneName));
        fields.Require("firstSceneName", exists, "is not a scene");
        // 0 and -1 pass, and so does 10, while 1 to 9 are refused.
        fields.Require("targetFps", targetFps <= 0 || targetFps >= 10, "is too low to play");
    }

    std::string firstSceneName;
    /// 0 or less follows the display.
    int targetFps = 0;
};

using DefaultGameConfiguration = DefaultConfiguration<GameConfiguration>;

} // namespace Korvane
