/*
 * Turns each stored mark into one splat that faces the camera: a disc where the radius is
 * positive, otherwise a thin strip. Marks stay stored afterwards, until `Clear`.
 */
#include "engine/Render/DebugDraw.h"

#include "engine/Core/Math.h"
#include "engine/Render/Cameras/CameraView.h"

namespace Engine
{

void DebugDraw::AddSplats(const CameraView& view, std::vector<Splat>& splats) const
{
    // Half the strip's width grows with distance, so lines look equally thick near and far: at 10
    // metres it is 0.02 metres.
    constexpr float LineHalfWidth = 0.002f; // of its distance
    for (const Mark& mark : _marks)
    {
        const Vec3 center = (mark.from + mark.to) / 2.0f;
        const Vec3 along = mark.to - center;
        const Vec3 sight = center - view.pose.position;
        if (mark.radius > 0)
            splats.push_back({center, view.pose.rotation * Axis::Right * mark.radius,
                              view.pose.rotation * Axis::Up * mark.radius, mark.color, SplatShape::Disc});
        else
            splats.push_back({center, NormalizeOrZero(glm::cross(along, sight)) * glm::length(sight) * LineHalfWidth,
                              along, mark.color, SplatShape::Confetti});
    }
}

} // namespace Engine
