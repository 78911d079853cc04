#pragma once

#include "engine/Core/Fields.h"
#include "engine/Render/Meshes/Pattern.h"

namespace Engine
{

/// A look laid over a whole mesh. Objects that share a mesh are drawn together whatever their materials.
struct Material
{
    /// Multiplies the mesh's colours. An alpha below 1 makes it transparent.
    Color tint;
    /// Covers the mesh's colours by its alpha.
    Color paint{1, 1, 1, 0};
    /// Takes the place of the mesh's own patterns, and keeps its size when the object is scaled.
    Pattern pattern;
    /// Repeats a second by which any pattern moves: arrows the way they point, rings outwards, bands up.
    float scroll = 0;
    /// The least gloss and glow of every part. A glow of 1 is unlit.
    float gloss = 0;
    float glow = 0;

    void Describe(Fields& fields)
    {
        fields("tint", tint)("paint", paint)("scroll", scroll)("gloss", gloss)("glow", glow);
        pattern.Describe(fields);
    }
};

} // namespace Engine
