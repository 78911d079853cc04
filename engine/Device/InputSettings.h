#pragma once

#include "engine/Core/MathTypes.h"
#include "engine/Device/Key.h"

#include <map>
#include <string>
#include <vector>

namespace Engine
{

class Fields;

/// What moves one named axis.
struct InputAxis
{
    std::vector<Key> negative;
    std::vector<Key> positive;
    /// What each point of mouse travel to the right and upwards adds.
    Vec2 mouse{0};

    void Describe(Fields& fields);
};

/// The named axes and buttons, as `assets/Settings/Input.json` gives them.
struct InputSettings
{
    std::map<std::string, InputAxis> axes;
    std::map<std::string, std::vector<Key>> buttons;

    void Describe(Fields& fields);
};

} // namespace Engine
