#include "engine/Character/CharacterMover.h"

#include "engine/Core/Math.h"
#include "engine/Physics/CollisionWorld.h"

#include <algorithm>
#include <cmath>
#include <limits>

// The half of the mover that answers to the world. Its own way through it is in CharacterMoverTravel.cpp.
namespace Engine
{
namespace
{

/// An overlap this shallow is left alone, or rounding would keep a resting capsule stirring.
constexpr float AllowedOverlap = 0.002f;
constexpr int MostPushes = 6;
/// Level ways tried out of something that bears down from above, and the advances along each.
constexpr int EscapeWays = 8;
constexpr int MostAdvances = 12;
/// A prop that is put somewhere seems to have moved there very fast. No surface hands on more than this.
constexpr float FastestSurface = 20;

Vec3 SurfaceVelocity(const CollisionWorld& world, BodyId body, Vec3 point)
{
    return world.Contains(body) ? MoveTowards(Vec3(0), world.VelocityAt(body, point), FastestSurface) : Vec3(0);
}

} // namespace

float TurnBetween(Quat from, Quat to)
{
    const Quat turn = to * glm::conjugate(from);
    return DeltaAngle(0, glm::degrees(2 * std::atan2(turn.y, turn.w)));
}

CharacterMover::CharacterMover(CollisionWorld& world, const CharacterBuild& build)
    : _world(world), _build(build), _capsule(world, build)
{
}

void CharacterMover::LeaveGround()
{
    if (!_ground)
        return;
    const Vec3 carried = SurfaceVelocity(_world, _ground->body, position);
    _inherited = {carried.x, std::max(carried.y, 0.0f), carried.z};
    velocity += _inherited;
    momentum += ProjectOnPlane(carried, Axis::Up);
    _ground.reset();
}

void CharacterMover::SnapToGround(float depth)
{
    if (const std::optional<Hit> ground = _capsule.FindGround(position, depth))
        StandOn(*ground);
    else
        LeaveGround();
}

void CharacterMover::Teleport(Vec3 feet)
{
    position = feet;
    velocity = momentum = _inherited = Vec3(0);
    _ground.reset();
}

void CharacterMover::StandOn(const Hit& ground)
{
    position.y -= ground.distance;
    if (!_ground)
    {
        velocity -= SurfaceVelocity(_world, ground.body, position);
        momentum = Vec3(0);
    }
    velocity.y = 0;
    _ground = ground;
    _groundPose = _world.PoseOf(ground.body);
}

void CharacterMover::RideGround()
{
    _inherited = Vec3(0);
    if (_ground && !_world.Contains(_ground->body))
        _ground.reset();
    if (!_ground)
        return;

    const Pose now = _world.PoseOf(_ground->body);
    if (now.position == _groundPose.position && now.rotation == _groundPose.rotation)
        return;

    // What is carried is the centre of the capsule's lower end, which keeps its distance as a surface rolls or tilts.
    const Vec3 arm = position + Axis::Up * _build.radius - _groundPose.position;
    const Quat turn = glm::normalize(now.rotation * glm::conjugate(_groundPose.rotation));
    const Vec3 carried = (now.position - _groundPose.position) + (turn * arm - arm);
    position += carried;
    _ground->point += carried;
    yaw += TurnBetween(_groundPose.rotation, now.rotation);
    _groundPose = now;
}

void CharacterMover::Depenetrate()
{
    for (int push = 0; push < MostPushes; ++push)
    {
        const std::optional<Hit> deepest = DeepestOverlap(position);
        if (!deepest)
            return;
        const float depth = -deepest->distance;
        const Vec3 normal = deepest->normal;
        if (_capsule.IsWalkable(normal))
            // Straight up, or a tilting floor would shed whoever stands still on it.
            position.y += depth / normal.y;
        else if (normal.y >= 0 || !IsFloorWithin(normal, depth))
            position += normal * depth;
        else if (const Vec3 escape = Escape(normal); escape != Vec3(0))
            position += escape;
        else
            return;
        Collide(*deepest, NormalizeOrZero(ProjectOnPlane(normal, Axis::Up)));
    }
}

std::optional<Hit> CharacterMover::DeepestOverlap(Vec3 feet) const
{
    const std::vector<Hit>& contacts = _capsule.Contacts(feet, -AllowedOverlap);
    if (contacts.empty())
        return std::nullopt;
    return *std::min_element(contacts.begin(), contacts.end(),
                             [](const Hit& a, const Hit& b) { return a.distance < b.distance; });
}

/// Whether pushing that way would put the capsule into what it stands on, or would land on.
bool CharacterMover::IsFloorWithin(Vec3 way, float distance) const
{
    return _ground || _capsule.Sweep(position, way, distance + AllowedOverlap).has_value();
}

/// What bears down on a character with a floor under it squeezes it out by the shortest way that is clear, to the
/// side or up and over, but never down into the floor. None if no way is clear within reach.
Vec3 CharacterMover::Escape(Vec3 normal) const
{
    const Vec3 level = ProjectOnPlane(normal, Axis::Up);
    std::vector<Vec3> ways{Axis::Up};
    if (glm::length(level) > 0.1f)
        ways.push_back(glm::normalize(level));
    else
        for (int way = 0; way < EscapeWays; ++way)
            ways.push_back(Yaw(360.0f * static_cast<float>(way) / EscapeWays) * Axis::Forward);

    Vec3 shortest{0};
    float least = std::numeric_limits<float>::max();
    for (const Vec3 way : ways)
        if (const std::optional<float> distance = ClearanceAlong(way); distance && *distance < least)
        {
            least = *distance;
            shortest = way * *distance;
        }
    return shortest;
}

/// How far the capsule has to go that way to overlap nothing. Going as far as it is deep never passes the nearest
/// place that is clear, for no way out is shorter than the depth.
std::optional<float> CharacterMover::ClearanceAlong(Vec3 way) const
{
    float travelled = 0;
    for (int advance = 0; advance < MostAdvances; ++advance)
    {
        const std::optional<Hit> deepest = DeepestOverlap(position + way * travelled);
        if (!deepest)
            return travelled;
        travelled += -deepest->distance;
    }
    return std::nullopt;
}

/// Ends the approach of capsule and body along the level `normal`, each giving way by its mass.
void CharacterMover::Collide(const Hit& hit, Vec3 normal)
{
    const Vec3 surface =
        SurfaceVelocity(_world, hit.body, hit.point) - SurfaceVelocity(_world, GroundBody(), hit.point);
    const float approach = glm::dot(surface - velocity, normal);
    if (approach <= 0)
        return;

    const float impulse = approach / (1 / _build.mass + _world.InverseMassOf(hit.body));
    velocity += normal * (impulse / _build.mass);
    _world.ApplyImpulse(hit.body, -normal * impulse, hit.point);

    // Momentum into the body is spent, and whatever speed the body gave is momentum now.
    const float knock = std::clamp(glm::dot(velocity, normal), 0.0f, std::max(glm::dot(surface, normal), 0.0f));
    momentum += normal * std::max(knock - glm::dot(momentum, normal), 0.0f);
}

} // namespace Engine
