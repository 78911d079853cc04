/*
 * Describes the lasting colour and the opaque flag, never the override.
 */
#include "engine/Canvas/Graphics/Graphic.h"

#include "engine/Core/Fields.h"

namespace Engine
{

void Graphic::Describe(Fields& fields)
{
    fields("color", _color)("opaque", _opaque);
}

} // namespace Engine
