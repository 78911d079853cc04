#pragma once

#include "engine/Core/MathTypes.h"

#include <glm/gtc/type_precision.hpp>

namespace Engine
{

/// How the canvas shader reads a quad. The numbers are those in `Shaders/Canvas`.
enum class QuadKind
{
    /// `point` is a texel.
    Picture = 0,
    /// `point` counts tiles, and `shape` is the tile's corner and size in texels.
    Tiles = 1,
    /// `point` is a texel of a distance field; `shape` is the field's range and the ink's growth, in texels.
    Glyph = 2,
    /// `point` is measured from the box's centre; `shape` is its half size, its radius and its outline.
    Box = 3,
    /// Only its colour, with no edge and no mask: the inside of a large box, which a far cheaper shader draws.
    Plain = 4,
};

/// One shader draws boxes, sprites and text, masks included, so that they all go into one draw call.
struct CanvasVertex
{
    Vec3 position{0};
    Vec2 point{0};
    Vec4 shape{0};
    /// The kind, a box's lip, the blur of the edge and the mask's radius.
    Vec4 style{0};
    /// The place in the mask, measured from its centre, and the mask's half size; in pixels.
    Vec4 mask{0};
    /// Premultiplied by alpha.
    glm::u8vec4 color{0};
    glm::u8vec4 outlineColor{0};
    glm::u8vec4 lipColor{0};
};

} // namespace Engine
