#include "engine/Character/CharacterCapsule.h"

#include "engine/Core/Math.h"
#include "engine/Physics/CollisionWorld.h"

#include <cmath>

namespace Engine
{
namespace
{

/// A ledge holds the capsule's round end until their contact is 60 degrees from straight below.
constexpr float LeastLedgeNormal = 0.5f;
/// How far in from an edge its top is looked for: past the rounding that every collider has.
constexpr float EdgeInset = 0.04f;
constexpr float EdgeClearance = 0.1f;
constexpr float ContactReach = 0.01f;

} // namespace

CharacterCapsule::CharacterCapsule(const CollisionWorld& world, const CharacterBuild& build)
    : _world(world), _build(build), _flattestWall(std::cos(glm::radians(build.slopeLimit + 0.1f)))
{
}

std::optional<Hit> CharacterCapsule::Sweep(Vec3 feet, Vec3 direction, float distance) const
{
    return _world.Sweep(At(feet), direction, distance);
}

const std::vector<Hit>& CharacterCapsule::Contacts(Vec3 feet, float reach) const
{
    _world.FindContacts(At(feet), reach, _contacts);
    return _contacts;
}

std::optional<Hit> CharacterCapsule::FindGround(Vec3 feet, float depth) const
{
    const std::optional<Hit> hit = Sweep(feet, -Axis::Up, depth);
    if (!hit)
        return std::nullopt;

    const Vec3 lowered = feet - Axis::Up * hit->distance;
    if (Supports(*hit, lowered))
        return hit;

    std::optional<Hit> support = FindSupportAround(lowered);
    if (support)
        support->distance = hit->distance;
    return support;
}

Probe CharacterCapsule::At(Vec3 feet) const
{
    return {feet + Axis::Up * _build.radius, _build.radius, _build.height - 2 * _build.radius};
}

bool CharacterCapsule::Supports(const Hit& hit, Vec3 feet) const
{
    if (IsWalkable(hit.normal))
        return true;
    if (hit.normal.y <= 0)
        return false;

    // On an edge the normal is the capsule's own, and says nothing of the surface: look at the top behind it.
    const Vec3 inwards = -NormalizeOrZero(ProjectOnPlane(hit.normal, Axis::Up));
    if (!IsFloorBelow(hit.point + inwards * EdgeInset + Axis::Up * EdgeClearance, 1.5f * EdgeClearance))
        return false;

    // A stair's edge holds however little of the capsule is on it; a ledge over a drop does not.
    const float toLowerStair = feet.y - (hit.point.y - _build.stepHeight);
    return hit.normal.y >= LeastLedgeNormal ||
           IsFloorBelow(feet + Axis::Up * EdgeClearance, toLowerStair + EdgeClearance + 2 * ContactReach);
}

bool CharacterCapsule::IsFloorBelow(Vec3 origin, float depth) const
{
    const std::optional<Hit> hit = _world.Raycast(origin, -Axis::Up, depth);
    return hit && hit->distance > 0 && IsWalkable(hit->normal);
}

/// The first thing below was too steep, but the floor may be touching too, as at the foot of a slope. Or the capsule is
/// wedged between steep sides, as between two logs, where it could otherwise neither fall nor jump.
std::optional<Hit> CharacterCapsule::FindSupportAround(Vec3 feet) const
{
    Vec3 together{0};
    std::optional<Hit> flattest;
    for (const Hit& contact : Contacts(feet, ContactReach))
    {
        if (Supports(contact, feet))
            return contact;
        together += contact.normal;
        if (!flattest || contact.normal.y > flattest->normal.y)
            flattest = contact;
    }
    const bool wedged = together.y > 0.1f && IsWalkable(glm::normalize(together));
    return wedged ? flattest : std::nullopt;
}

} // namespace Engine
