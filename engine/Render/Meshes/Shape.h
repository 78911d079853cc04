#pragma once

#include "engine/Core/EnumName.h"
#include "engine/Core/MathTypes.h"

namespace Engine
{

class Fields;

enum class ShapeKind
{
    None,
    Box,
    Sphere,
    Capsule,
    Cylinder,
    Cone,
    Torus,
    Lathe,
    Extrusion,
    Star,
    Tube
};

constexpr auto EnumNames(ShapeKind)
{
    using enum ShapeKind;
    return std::to_array<EnumName<ShapeKind>>({{None, "None"},
                                               {Box, "Box"},
                                               {Sphere, "Sphere"},
                                               {Capsule, "Capsule"},
                                               {Cylinder, "Cylinder"},
                                               {Cone, "Cone"},
                                               {Torus, "Torus"},
                                               {Lathe, "Lathe"},
                                               {Extrusion, "Extrusion"},
                                               {Star, "Star"},
                                               {Tube, "Tube"}});
}

/// One solid, centred on its origin. docs/content-meshes.md says which measures each kind reads.
struct Shape
{
    ShapeKind kind = ShapeKind::None;
    Vec3 size{1};
    /// The radius of edges and corners. Boxes and cylinders that leave it out get one that suits their size.
    float round = 0;
    /// The width at the top or end, as a share of that at the bottom or start.
    float taper = 1;
    /// The share of a sphere's height that is cut off below.
    float cut = 0;
    /// The share of the width of a box's or a cylinder's flat top that is left out, because another part covers it.
    float covered = 0;
    /// Degrees of the full turn.
    float arc = 360;
    /// Flat sides in place of a curve, or a star's points.
    int sides = 0;
    /// A star's inner radius, as a share of the outer.
    float inner = 0.55f;
    float bevel = 0;
    float radius = 0.1f;
    std::vector<Vec2> points;
    std::vector<Vec3> path;

    void Describe(Fields& fields);
};

} // namespace Engine
