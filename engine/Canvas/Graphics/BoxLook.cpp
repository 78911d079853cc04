/*
 * Pairs each of a box's nine values with the name by which `Fields` knows it.
 */
#include "engine/Canvas/Graphics/BoxLook.h"

#include "engine/Core/Fields.h"

namespace Engine
{

void BoxLook::Describe(Fields& fields)
{
    fields("face", face)("faceBottom", faceBottom)("radius", radius)("outline", outline)("outlineColor", outlineColor);
    fields("lip", lip)("lipColor", lipColor)("gloss", gloss)("shadow", shadow);
}

} // namespace Engine
