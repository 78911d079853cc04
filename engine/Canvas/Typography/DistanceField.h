#pragma once

#include "engine/Device/Picture.h"

namespace Engine
{

/// Turns the alpha of `shape` into its distance from the shape's edge, at half the resolution and with a border of
/// `reach` pixels: alpha is 0.5 on the edge, 0 at `reach` pixels outside it and 1 as far inside. Read with a
/// threshold, such a picture stays sharp at any size and gives outlines for nothing.
Picture ToDistanceField(const Picture& shape, int reach);

} // namespace Engine
