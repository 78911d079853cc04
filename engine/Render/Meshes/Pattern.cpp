/*
 * Describes a print's fields; `Geometry` divides positions by the size, so it must be positive.
 */
#include "engine/Render/Meshes/Pattern.h"

#include "engine/Core/Fields.h"

namespace Engine
{

void Pattern::Describe(Fields& fields)
{
    fields("pattern", kind)("patternColor", color)("patternSize", size);
    fields.Require("patternSize", size > 0, "must be positive");
}

} // namespace Engine
