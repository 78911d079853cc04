#pragma once

#include "engine/Core/Random.h"
#include "engine/Core/Math.h"

#include <functional>
#include <optional>
#include <vector>

namespace Engine
{

class Camera;
class Drawable;
class Object;
class VirtualCamera;

struct Obstacle
{
    float distance = 0;
    Vec3 normal{0};
};

/// What the render components share. Each lists itself here while it is active, in the order of activation.
struct Stage
{
    std::vector<const Drawable*> drawables;
    std::vector<const Object*> offstage;
    std::vector<Camera*> cameras;
    std::vector<VirtualCamera*> virtualCameras;

    /// The first solid thing in the way of a ball moved along a unit vector. The application hands this to physics.
    std::function<std::optional<Obstacle>(Vec3 origin, float radius, Vec3 direction, float distance)> findObstacle =
        [](Vec3, float, Vec3, float) { return std::nullopt; };

    /// Particles draw from their own source, so that no effect changes how the game plays out.
    Random random{1};
};

} // namespace Engine
