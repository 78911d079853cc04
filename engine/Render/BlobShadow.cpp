#include "engine/Render/BlobShadow.h"

#include "engine/Render/DrawList.h"
#include "engine/Render/Stage.h"

namespace Engine
{
namespace
{

/// The search starts above the feet, which may be a little inside the ground.
constexpr float StartHeight = 0.4f;
constexpr float ProbeRadius = 0.05f;
/// Keeps the spot clear of the surface it lies on.
constexpr float Lift = 0.03f;

} // namespace

void BlobShadow::Describe(Fields& fields)
{
    fields("radius", _radius)("reach", _reach)("color", _color);
    fields.Require("reach", _reach > 0, "must be positive");
}

void BlobShadow::AddTo(DrawList& list, Quat) const
{
    const Vec3 start = GetObject().Position() + Axis::Up * StartHeight;
    const std::optional<Obstacle> ground = GetStage().findObstacle(start, ProbeRadius, -Axis::Up, _reach);
    if (!ground)
        return;
    const Vec3 center = start - Axis::Up * ground->distance + ground->normal * (Lift - ProbeRadius);
    const Quat slope(Axis::Up, ground->normal);
    const float radius = _radius * (1 - ground->distance / _reach / 2);
    list.splats.push_back({center, slope * Axis::Right * radius, slope * Axis::Forward * radius, _color, SplatShape::Blob});
}

} // namespace Engine
