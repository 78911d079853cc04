#pragma once

#include "engine/Core/Math.h"
#include "engine/Device/Key.h"

#include <map>
#include <string>
#include <vector>

namespace Engine
{

/// What moves one named axis.
struct InputAxis
{
    std::vector<Key> negative;
    std::vector<Key> positive;
    /// What each point of mouse travel to the right and upwards adds.
    Vec2 mouse{0};
};

/// The named axes and buttons, as `assets/Settings/Input.json` gives them.
struct InputSettings
{
    std::map<std::string, InputAxis> axes;
    std::map<std::string, std::vector<Key>> buttons;
};

} // namespace Engine
