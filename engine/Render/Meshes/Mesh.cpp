/*
 * Reads and checks recipes, and settles which finish a part ends up with. `Mesh::Describe` hands
 * the same fields to its shape and finish, so their keys lie side by side in one record.
 */
#include "engine/Render/Meshes/Mesh.h"

#include "engine/Assets/Assets.h"

namespace Engine
{

// Each value falls back to the outer one only when unset. A part with its own `color` but no
// `lowColor` gets no fade, even if its holder has one.
Finish Finish::Within(const Finish& outer) const
{
    // A fade belongs to the colour it was written for.
    return {.color = color ? color : outer.color,
            .lowColor = lowColor || color ? lowColor : outer.lowColor,
            .pattern = pattern ? pattern : outer.pattern,
            .gloss = gloss ? gloss : outer.gloss,
            .glow = glow ? glow : outer.glow,
            .bone = bone ? bone : outer.bone};
}

void Finish::Describe(Fields& fields)
{
    fields("color", color)("lowColor", lowColor)("gloss", gloss)("glow", glow)("bone", bone);
    // A pattern is created only when named, so an unset one stays empty and can be inherited.
    // Naming one restarts from the defaults.
    if (fields.Has("pattern"))
        pattern = Pattern();
    if (pattern)
        pattern->Describe(fields);
}

void PartRepeat::Describe(Fields& fields)
{
    fields("count", count)("position", position)("rotation", rotation)("orbit", orbit)("colors", colors);
    fields.Require("count", count >= 1 && count <= 256, "must be from 1 to 256");
}

void Mesh::Describe(Fields& fields)
{
    shape.Describe(fields);
    finish.Describe(fields);
    fields("mesh", included)("parts", parts)("position", pose.position)("rotation", pose.rotation)("scale", scale);
    fields("detail", detail)("repeat", repeat)("mirror", mirror);
    fields.Require("shape", shape.kind != ShapeKind::None || included || !parts.empty(),
                   "is missing, and there is neither a mesh nor parts");
    // A zero on one axis would leave the part's matrix without the inverse that normals need.
    // Negative scales pass.
    fields.Require("scale", scale.x * scale.y * scale.z != 0, "must not be zero");
    fields.Require("detail", detail > 0, "must be positive");
}

} // namespace Engine
