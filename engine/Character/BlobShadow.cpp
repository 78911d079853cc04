#include "engine/Character/BlobShadow.h"

#include "engine/Core/Fields.h"
#include "engine/Physics/Physics.h"
#include "engine/Render/Decal.h"
#include "engine/Scene/Object.h"

#include <array>

namespace Engine
{
namespace
{

/// The ray starts above the feet, which hang a little below the top of a ledge or a stair.
constexpr float Headroom = 0.4f;
/// How far below the ground under the middle a point of the rim may lie and still count as on it: a slope or a seam.
constexpr float RimDrop = 0.15f;
/// Halvings by which the reach towards an edge is found, to a sixteenth of the radius.
constexpr int RimSearches = 4;

} // namespace

void BlobShadow::Describe(Fields& fields)
{
    fields("reach", _reach)("lift", _lift)("farHeight", _farHeight)("farScale", _farScale);
    fields.Require("farHeight", _farHeight > 0, "must be positive");
}

void BlobShadow::OnLateUpdate(float)
{
    Object& shadow = GetObject();
    const Vec3 origin = (shadow.Parent() ? *shadow.Parent() : shadow).Position() + Axis::Up * Headroom;
    const std::optional<Hit> ground = _physics->Collision().Raycast(origin, -Axis::Up, _reach);
    if (!ground)
    {
        shadow.SetLocalScale(Vec3(0));
        return;
    }

    const float height = glm::clamp((ground->distance - Headroom) / _farHeight, 0.0f, 1.0f);
    const Quat lying(Axis::Up, ground->normal);
    const float scale = glm::mix(1.0f, _farScale, height);
    const Decal* look = shadow.Get<Decal>();
    shadow.SetPose(ground->point + ground->normal * _lift, lying);
    shadow.SetLocalScale(Vec3(look ? scale * ShareOnGround(ground->point, lying, look->Radius() * scale) : scale));
}

float BlobShadow::ShareOnGround(Vec3 middle, Quat lying, float radius) const
{
    const Vec3 down = lying * -Axis::Up;
    const auto onGround = [&](Vec3 point)
    { return _physics->Collision().Raycast(point - down * Headroom, down, Headroom + RimDrop).has_value(); };

    // Over an edge the mark draws in to what lies on the ground, rather than hang in the air.
    float share = 1;
    for (const Vec3 side : std::array{Axis::Right, -Axis::Right, Axis::Forward, -Axis::Forward})
    {
        const Vec3 out = lying * side * radius;
        if (onGround(middle + out * share))
            continue;
        float held = 0;
        for (int search = 0; search < RimSearches; ++search)
        {
            const float tried = (held + share) / 2;
            (onGround(middle + out * tried) ? held : share) = tried;
        }
        share = held;
    }
    return share;
}

} // namespace Engine
