#pragma once

#include "engine/Core/Color.h"
#include "engine/Core/MathTypes.h"

#include <string_view>

namespace Engine
{

class Fields;

/// Haze of the horizon's colour. It hides two thirds of what stands 1 / `density` metres away.
struct Fog
{
    bool enabled = true;
    float density = 0.007f;

    void Describe(Fields& fields);
};

struct Sky
{
    Color zenith;
    Color horizon;
    /// The sea of clouds, from its sunlit tops down to the gaps between them.
    Color cloudLight;
    Color cloudShade;
    Color cloudDepths;
    /// Metres from the camera down to the sea, which therefore no fall reaches.
    float cloudDistance = 60;
    /// Metres a second along x and z.
    Vec2 wind{0};

    void Describe(Fields& fields);
};

struct Lighting
{
    /// Turns +z the way the light travels.
    Quat sunRotation = NoRotation;
    /// Added to the ambient light on what faces the sun.
    Color sun;
    /// The ambient light on what faces up and on what faces down.
    Color fromAbove;
    Color fromBelow;
    Color rim;
    /// Metres across the square ahead of the camera that has shadows. More makes them softer.
    float shadowRange = 44;

    void Describe(Fields& fields);
};

/// The light and air of the world.
struct Environment
{
    static constexpr std::string_view Path = "Settings/Environment";

    Lighting lighting;
    Sky sky;
    Fog fog;

    void Describe(Fields& fields);
};

} // namespace Engine
