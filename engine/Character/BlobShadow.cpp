#include "engine/Character/BlobShadow.h"

#include "engine/Physics/Physics.h"

namespace Engine
{
namespace
{

/// The ray starts above the feet, which hang a little below the top of a ledge or a stair.
constexpr float Headroom = 0.4f;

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
    shadow.SetPose(ground->point + ground->normal * _lift, Quat(Axis::Up, ground->normal));
    shadow.SetLocalScale(Vec3(glm::mix(1.0f, _farScale, height)));
}

} // namespace Engine
