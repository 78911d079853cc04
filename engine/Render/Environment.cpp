/*
 * Hands each setting to `Fields` under its name, with `Environment` passing its three parts on as
 * nested fields.
 */
#include "engine/Render/Environment.h"

#include "engine/Core/Fields.h"

namespace Engine
{

void Fog::Describe(Fields& fields)
{
    fields("enabled", enabled)("density", density);
}

void Sky::Describe(Fields& fields)
{
    fields("zenith", zenith)("horizon", horizon)("cloudLight", cloudLight)("cloudShade", cloudShade);
    fields("cloudDepths", cloudDepths)("cloudDistance", cloudDistance)("wind", wind);
}

void Lighting::Describe(Fields& fields)
{
    fields("sunRotation", sunRotation)("sun", sun)("fromAbove", fromAbove)("fromBelow", fromBelow)("rim", rim);
    fields("shadowRange", shadowRange);
    // Comes after the range has gone through `fields`, so that the check sees the value as that
    // call left it.
    fields.Require("shadowRange", shadowRange > 0, "must be positive");
}

void Environment::Describe(Fields& fields)
{
    fields("lighting", lighting)("sky", sky)("fog", fog);
}

} // namespace Engine
