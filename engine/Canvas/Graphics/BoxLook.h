#pragma once

#include "engine/Core/Color.h"

#include <optional>

namespace Engine
{

class Fields;

/// A rounded box that the shader draws at any size: a panel, a card, a pill or a button. Lengths are canvas units.
/// An image's colour tints the face and the lip, and leaves the outline as it is.
struct BoxLook
{
    Color face;
    /// The face's colour at its bottom, for a gradient.
    std::optional<Color> faceBottom;
    /// Anything from half the shorter side up makes a pill or a circle.
    float radius = 0;
    /// Lies inside the rectangle.
    float outline = 0;
    Color outlineColor{0, 0, 0, 1};
    /// The band along the bottom that gives it thickness. Its colour is by default a deeper shade of the face's.
    float lip = 0;
    std::optional<Color> lipColor;
    /// The alpha of a highlight along the top.
    float gloss = 0;
    /// How far below it a soft shadow falls.
    float shadow = 0;

    void Describe(Fields& fields);
};

} // namespace Engine
