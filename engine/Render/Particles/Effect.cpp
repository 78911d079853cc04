/*
 * Lists the settings of emitters and effects by name and demands the values that the particle code
 * depends on.
 */
#include "engine/Render/Particles/Effect.h"

#include "engine/Core/Fields.h"

namespace Engine
{

void Emitter::Describe(Fields& fields)
{
    fields("shape", shape)("burst", burst)("delay", delay)("rate", rate)("duration", duration);
    fields("position", pose.position)("rotation", pose.rotation)("area", area)("radius", radius)("angle", angle);
    fields("speed", speed)("gravity", gravity)("drag", drag)("spin", spin)("flat", flat)("life", life)("size", size);
    fields("colors", colors)("sizeOverLife", sizeOverLife)("colorOverLife", colorOverLife);

    // A burst of 0 passes only with a positive rate, and a negative burst fails at any rate.
    fields.Require("burst", burst >= 0 && (burst > 0 || rate > 0), "or the rate must be positive");
    fields.Require("life", life.x > 0 && life.y > 0, "must be positive");
    fields.Require("colors", !colors.empty(), "must not be empty");
    // Sampling starts from the number of keys less one, which would wrap round for an empty list.
    fields.Require("sizeOverLife", !sizeOverLife.empty(), "must not be empty");
    fields.Require("colorOverLife", !colorOverLife.empty(), "must not be empty");
}

void Effect::Describe(Fields& fields)
{
    fields.Required("emitters", emitters);
}

} // namespace Engine
