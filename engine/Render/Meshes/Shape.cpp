/*
 * Describes a shape's fields, fills in a default rounding and then checks ranges. All kinds share
 * one set of fields, so most rules hold whatever the kind.
 */
#include "engine/Render/Meshes/Shape.h"

#include "engine/Core/Fields.h"

#include <algorithm>

namespace Engine
{

void Shape::Describe(Fields& fields)
{
    fields("shape", kind)("size", size)("round", round)("taper", taper)("cut", cut)("arc", arc)("sides", sides);
    fields("inner", inner)("bevel", bevel)("radius", radius)("covered", covered)("points", points)("path", path);

    const float thinnest = std::min({size.x, size.y, size.z});
    // Only a reading that leaves out `round` gets the default, so a given 0 stays sharp. A box of
    // 1 by 0.5 by 2 gets 0.1, and the cap of 0.2 takes over once the thinnest side passes 1.
    if (fields.IsReading() && !fields.Has("round"))
        round = kind == ShapeKind::Box || kind == ShapeKind::Cylinder ? std::min(thinnest * 0.2f, 0.2f) : 0;

    fields.Require("size", thinnest > 0, "must be positive");
    fields.Require("radius", radius > 0, "must be positive");
    fields.Require("round", round >= 0, "must not be negative");
    fields.Require("covered", covered >= 0 && covered <= 1, "must be from 0 to 1");
    fields.Require("taper", taper >= 0, "must not be negative");
    fields.Require("cut", cut >= 0 && cut < 0.99f, "must be from 0 to below 0.99");
    fields.Require("arc", arc > 0 && arc <= 360, "must be above 0 and at most 360");
    // A count of 0 passes too, besides 3 to 64.
    fields.Require("sides", sides == 0 || (sides >= 3 && sides <= 64), "must be from 3 to 64");
    // Each of these three rules binds one kind and passes for the others, which may leave the list
    // empty.
    fields.Require("points", kind != ShapeKind::Lathe || points.size() >= 2, "needs two points or more");
    fields.Require("points", kind != ShapeKind::Extrusion || points.size() >= 3, "needs three points or more");
    fields.Require("path", kind != ShapeKind::Tube || path.size() >= 2, "needs two points or more");
}

} // namespace Engine
