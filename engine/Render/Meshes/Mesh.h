#pragma once

#include "engine/Assets/Asset.h"
#include "engine/Render/Meshes/Pattern.h"
#include "engine/Render/Meshes/Shape.h"

namespace Engine
{

/// How a part looks and moves. What a part leaves unsaid it takes from the part that holds or includes it.
struct Finish
{
    std::optional<Color> color;
    /// The colour at the shape's bottom, from which it fades up into `color`.
    std::optional<Color> lowColor;
    std::optional<Pattern> pattern;
    std::optional<float> gloss;
    std::optional<float> glow;
    std::optional<std::string> bone;

    Finish Within(const Finish& outer) const;
    void Describe(Fields& fields);
};

/// Copies of a part, each stepped and then swung about the holder's origin once more than the one before.
struct PartRepeat
{
    int count = 1;
    Vec3 position{0};
    /// Euler angles.
    Vec3 rotation{0};
    Vec3 orbit{0};
    /// Given to the copies in turn.
    std::vector<Color> colors;

    void Describe(Fields& fields);
};

/// A recipe for a model, and each part of one: a shape, another recipe and further parts, any of them, in one pose.
/// It holds no triangles; `Geometry` builds them when they are first drawn.
struct Mesh
{
    Shape shape;
    Asset<Mesh> included;
    std::vector<Mesh> parts;

    Pose pose;
    Vec3 scale{1};
    Finish finish;
    /// Multiplies the number of sides of every curve.
    float detail = 1;
    PartRepeat repeat;
    /// Adds a reflection across the holder's x = 0, on which bones ending in L and R change places.
    bool mirror = false;

    void Describe(Fields& fields);
};

} // namespace Engine
