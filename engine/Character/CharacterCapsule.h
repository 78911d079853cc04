#pragma once

#include "engine/Physics/Body.h"

#include <optional>
#include <vector>

namespace Engine
{

class CollisionWorld;

/// A character's size, and what it can walk on.
struct CharacterBuild
{
    float radius = 0.38f;
    float height = 1.6f;
    float slopeLimit = 50;    ///< Degrees; anything steeper is a wall.
    float stepHeight = 0.35f; ///< Walked up and down without leaving the ground.
    float mass = 1;           ///< Kilograms: what forces, and the bodies that hit it, have to move.
};

/// What an upright capsule meets in the world, and which of it is ground. Positions are those of its feet.
class CharacterCapsule
{
public:
    CharacterCapsule(const CollisionWorld& world, const CharacterBuild& build);

    bool IsWalkable(Vec3 normal) const { return normal.y >= _flattestWall; }

    std::optional<Hit> Sweep(Vec3 feet, Vec3 direction, float distance) const;

    /// Everything that the capsule overlaps or is within `reach` of. Valid until the next query.
    const std::vector<Hit>& Contacts(Vec3 feet, float reach) const;

    /// What the capsule would stand on if it were lowered by `depth` at most; nothing if it would slide off instead.
    std::optional<Hit> FindGround(Vec3 feet, float depth) const;

private:
    Probe At(Vec3 feet) const;
    bool Supports(const Hit& hit, Vec3 feet) const;
    bool IsFloorBelow(Vec3 origin, float depth) const;
    std::optional<Hit> FindSupportAround(Vec3 feet) const;

    const CollisionWorld& _world;
    CharacterBuild _build;
    float _flattestWall; ///< The upward part of the normal of the steepest ground.
    mutable std::vector<Hit> _contacts;
};

} // namespace Engine
