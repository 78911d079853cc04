#pragma once

#include "engine/Render/Meshes/Shell.h"

namespace Engine
{

struct Shape;

/// The triangles of a shape. The number of sides of a curve grows with the square root of its radius, which keeps its
/// error even, and in proportion to `fineness`, which is 1 for a thing seen from a few metres.
Shell BuildShell(const Shape& shape, float fineness);

} // namespace Engine
