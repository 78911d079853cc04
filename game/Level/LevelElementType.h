/*
 * Numbers the kinds of course element and pairs each number with its text name for the engine's
 * enum support.
 */
#pragma once

#include "engine/Core/EnumName.h"

namespace Tamberlo
{

// Counting starts at 1, so a zeroed value matches no type. The rest follow in order up to
// SIMPLE_TRIANGLE at 16. A type inserted in the middle shifts all later ones: one placed before
// POPIT would move it from 14 to 15.
enum class LevelElementType : std::int32_t
{
    SPINING_PLATFORM = 1,
    MOVING_PLATFORM,
    HORIZONTAL_PROPELLER,
    VERTICAL_PROPELLER,
    COLOR_PICK,
    RAINBOW_TUNNEL,
    SIMPLE_CUBES,
    SIMPLE_SPHERES,
    SIMPLE_OTHER,
    SIMPLE_DAMAGE,
    SPRING_PLATFORM,
    ROPE,
    WHEEL,
    POPIT,
    SIMPLE_HEIGHT,
    SIMPLE_TRIANGLE
};

// The parameter has no name because its value is not used: its type alone picks this overload. The
// array takes its size from the rows, so a new type without a row here still compiles and simply
// has no name.
constexpr auto EnumNames(LevelElementType)
{
    using enum LevelElementType;
    return std::to_array<Engine::EnumName<LevelElementType>>({{SPINING_PLATFORM, "SPINING_PLATFORM"},
                                                              {MOVING_PLATFORM, "MOVING_PLATFORM"},
                                                              {HORIZONTAL_PROPELLER, "HORIZONTAL_PROPELLER"},
                                                              {VERTICAL_PROPELLER, "VERTICAL_PROPELLER"},
                                                              {COLOR_PICK, "COLOR_PICK"},
                                                              {RAINBOW_TUNNEL, "RAINBOW_TUNNEL"},
                                                              {SIMPLE_CUBES, "SIMPLE_CUBES"},
                                                              {SIMPLE_SPHERES, "SIMPLE_SPHERES"},
                                                              {SIMPLE_OTHER, "SIMPLE_OTHER"},
                                                              {SIMPLE_DAMAGE, "SIMPLE_DAMAGE"},
                                                              {SPRING_PLATFORM, "SPRING_PLATFORM"},
                                                              {ROPE, "ROPE"},
                                                              {WHEEL, "WHEEL"},
                                                              {POPIT, "POPIT"},
                                                              {SIMPLE_HEIGHT, "SIMPLE_HEIGHT"},
                                                              {SIMPLE_TRIANGLE, "SIMPLE_TRIANGLE"}});
}

} // namespace Tamberlo
