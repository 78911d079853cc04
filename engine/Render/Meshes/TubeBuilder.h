#pragma once

#include "engine/Render/Meshes/Shell.h"

namespace Engine
{

struct Shape;

/// Rings along the shape's path, with further rings at each end that close it as half a ball.
Shell BuildTube(const Shape& shape, float fineness);

} // namespace Engine
