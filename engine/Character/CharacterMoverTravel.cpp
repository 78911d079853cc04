#include "engine/Character/CharacterMover.h"
#include "engine/Core/Math.h"

#include <algorithm>
#include <array>
#include <cmath>

// The capsule's own way through the world. Level and vertical travel are swept apart, which is what keeps its speed the
// same on every slope, and keeps it from creeping up one that is too steep.
namespace Engine
{
namespace
{

constexpr int MostSlides = 4;
constexpr float ShortestWay = 1e-5f;
constexpr float StepTolerance = 0.01f;
/// A ceiling within 45 degrees of level ends a jump; a steeper one turns it aside.
constexpr float CeilingNormal = -0.7f;

Vec3 Level(Vec3 vector)
{
    return {vector.x, 0, vector.z};
}

} // namespace

/// A level move that has been tried out, and is not yet made.
struct CharacterMover::Slide
{
    Vec3 end{0};
    std::array<Hit, MostSlides> walls{};
    int wallCount = 0;
};

void CharacterMover::Move(float seconds, Vec3 shift, bool mayStand)
{
    if (!mayStand)
        LeaveGround();
    Depenetrate();

    const Vec3 way = (velocity - _inherited) * seconds + shift;
    if (_ground)
        Walk(Level(way));
    else
        Fly(way, mayStand);
}

void CharacterMover::Walk(Vec3 way)
{
    const Vec3 start = position;
    Slide slide = SlideLevel(start, way);
    if (slide.wallCount > 0)
    {
        const std::optional<Slide> stepped = StepUp(way);
        if (stepped && glm::dot(stepped->end - slide.end, way) > 0.01f * glm::dot(way, way))
            slide = *stepped;
    }
    Accept(slide);

    // Deep enough for a stair, and for the steepest slope at this speed.
    const float downhill = glm::length(way) * std::tan(glm::radians(_build.slopeLimit));
    SnapToGround(std::max(_build.stepHeight, downhill) + StepTolerance + std::max(position.y - start.y, 0.0f));
}

/// Up first and down last, so that a jump that only just makes a ledge does make it.
void CharacterMover::Fly(Vec3 way, bool mayStand)
{
    if (way.y > 0)
        Rise(way.y);
    Accept(SlideLevel(position, Level(way)));
    if (way.y <= 0)
        Fall(-way.y, mayStand);
}

void CharacterMover::Rise(float height)
{
    Vec3 direction = Axis::Up;
    for (int slide = 0; slide < MostSlides; ++slide)
    {
        const std::optional<Hit> hit = _capsule.Sweep(position, direction, height);
        position += direction * (hit ? hit->distance : height);
        if (!hit)
            return;
        if (hit->normal.y < CeilingNormal)
            break;
        const Vec3 rest = ProjectOnPlane(direction * (height - hit->distance), hit->normal);
        direction = NormalizeOrZero(rest);
        height = glm::length(rest);
    }
    velocity.y = std::min(velocity.y, 0.0f);
}

void CharacterMover::Fall(float depth, bool mayStand)
{
    Vec3 direction = -Axis::Up;
    for (int slide = 0; slide < MostSlides; ++slide)
    {
        const std::optional<Hit> hit = _capsule.Sweep(position, direction, depth);
        position += direction * (hit ? hit->distance : depth);
        if (!hit)
            return;
        if (const std::optional<Hit> ground = _capsule.FindGround(position, StepTolerance))
        {
            if (mayStand)
                StandOn(*ground);
            velocity.y = std::max(velocity.y, 0.0f);
            return;
        }
        const Vec3 rest = ProjectOnPlane(direction * (depth - hit->distance), hit->normal);
        if (rest.y >= 0)
            return;
        direction = NormalizeOrZero(rest);
        depth = glm::length(rest);
    }
}

/// Covers the level `way`, up whatever is walkable and along whatever is not, as if that were an upright wall.
CharacterMover::Slide CharacterMover::SlideLevel(Vec3 from, Vec3 way) const
{
    Slide slide{.end = from};
    const Vec3 wished = way;
    Vec3 floor = Axis::Up;
    for (int attempt = 0; attempt < MostSlides && glm::length(way) > ShortestWay; ++attempt)
    {
        const Vec3 path = way + Axis::Up * std::max(-glm::dot(way, floor) / floor.y, 0.0f);
        const float length = glm::length(path);
        const std::optional<Hit> hit = _capsule.Sweep(slide.end, path / length, length);
        const float share = hit ? hit->distance / length : 1;
        slide.end += path * share;
        if (!hit)
            break;

        way *= 1 - share;
        if (_capsule.IsWalkable(hit->normal))
        {
            floor = hit->normal;
            continue;
        }

        Hit& wall = slide.walls[slide.wallCount++] = *hit;
        wall.normal = NormalizeOrZero(Level(hit->normal));
        way = ProjectOnPlane(way, wall.normal);

        // Sliding back the way it came, or off one wall into the other, is how a capsule shakes in a corner.
        const bool cornered = slide.wallCount > 1 && glm::dot(way, slide.walls[slide.wallCount - 2].normal) < 0 &&
                              glm::dot(wall.normal, slide.walls[slide.wallCount - 2].normal) < 0.99f;
        if (cornered || glm::dot(way, wished) <= 0)
            break;
    }
    return slide;
}

/// The same way made a step higher, if that ends on ground no more than a step above the present one.
std::optional<CharacterMover::Slide> CharacterMover::StepUp(Vec3 way) const
{
    const std::optional<Hit> ceiling = _capsule.Sweep(position, Axis::Up, _build.stepHeight);
    const float lift = ceiling ? ceiling->distance : _build.stepHeight;

    Slide slide = SlideLevel(position + Axis::Up * lift, way);
    const std::optional<Hit> ground = _capsule.FindGround(slide.end, slide.end.y - position.y + StepTolerance);
    if (!ground || ground->point.y - _ground->point.y > _build.stepHeight + StepTolerance)
        return std::nullopt;
    slide.end.y -= ground->distance;
    return slide;
}

void CharacterMover::Accept(const Slide& slide)
{
    position = slide.end;
    for (int wall = 0; wall < slide.wallCount; ++wall)
        Collide(slide.walls[wall], slide.walls[wall].normal);
}

} // namespace Engine
