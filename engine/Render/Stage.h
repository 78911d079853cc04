#pragma once

#include "engine/Core/Random.h"

#include <vector>

namespace Engine
{

class Camera;
class Drawable;
class Object;
class VirtualCamera;

/// What the render components share. Each lists itself here while it is active, in the order of activation.
struct Stage
{
    std::vector<Drawable*> drawables;
    std::vector<const Object*> offstage;
    std::vector<Camera*> cameras;
    std::vector<VirtualCamera*> virtualCameras;

    /// Particles draw from their own source, so that no effect changes how the game plays out.
    Random random{1};
};

} // namespace Engine
