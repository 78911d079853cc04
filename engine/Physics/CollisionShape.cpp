/*
 * Scales a copy of a shape about its own origin: sizes by the scale's magnitude, points by its
 * signed value, so a negative scale mirrors them.
 */
#include "engine/Physics/CollisionShape.h"

#include <algorithm>

namespace Engine
{

CollisionShape CollisionShape::Scaled(Vec3 scale) const
{
    const Vec3 factor = glm::abs(scale);
    const float across = std::max(factor.x, factor.z);

    CollisionShape scaled = *this;
    scaled.size *= factor;
    scaled.height *= factor.y;
    scaled.radius *= kind == CollisionShapeKind::Sphere ? std::max(across, factor.y) : across;
    for (Vec3& point : scaled.points)
        point *= scale;
    return scaled;
}

} // namespace Engine
