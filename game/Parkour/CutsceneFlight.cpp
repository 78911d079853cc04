/*
 * Works out the camera's pose frame by frame: a straight run to the start of a curve, then a
 * Catmull-Rom flight over some of the checkpoints. Its gaze follows a second curve through all of
 * them. The caller runs Approach while IsApproaching holds, then Fly while IsFlying does.
 */
#include "game/Parkour/CutsceneFlight.h"

#include "engine/Core/Math.h"
#include "game/Parkour/ParkourConfiguration.h"

namespace Tamberlo
{

using namespace Engine;

namespace
{

// Metres before and above the finish from which it is first seen.
constexpr float OpeningDistance = 30;
constexpr float OpeningHeight = 10;

// Indices beyond either end repeat the end point, which gives the curve the neighbours it needs
// there. The list must not be empty.
Vec3 PointAt(const std::vector<Vec3>& points, std::int64_t index)
{
    return points[std::clamp<std::int64_t>(index, 0, points.size() - 1)];
}

/// The curve through the points, between the one at `index` and the next.
Vec3 CatmullRom(const std::vector<Vec3>& points, std::int64_t index, float t)
{
    const Vec3 p0 = PointAt(points, index - 1), p1 = PointAt(points, index);
    const Vec3 p2 = PointAt(points, index + 1), p3 = PointAt(points, index + 2);
    return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t * t +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t * t * t);
}

} // namespace

CutsceneFlight::CutsceneFlight(std::span<const Vec3> checkpoints, const ParkourConfiguration& configuration)
    : _configuration(configuration), _skipFactor(std::max(configuration.skipElementsFactor, 1))
{
    // This has to come first, as the opening pose reads the first two rotate points.
    GeneratePoints(checkpoints);
    const Vec3 finish = _rotatePoints[0];
    _pose.position = finish + NormalizeOrZero(_rotatePoints[1] - finish) * OpeningDistance + Axis::Up * OpeningHeight;
    _pose.rotation = LookRotation(finish - _pose.position);
}

bool CutsceneFlight::IsApproaching() const
{
    return glm::distance(_pose.position, Raised(_movePoints[0])) > 0.1f;
}

void CutsceneFlight::Approach(float seconds)
{
    const Vec3 target = Raised(_movePoints[0]);
    _pose.position = MoveTowards(_pose.position, target, _configuration.flightSpeed * seconds);
    // The direction is taken from the end of the approach, so the goal of the turn stays fixed.
    TurnTowards(_rotatePoints[0] - target, seconds);
}

void CutsceneFlight::Fly(float seconds)
{
    MoveCamera(seconds);
    RotateCamera(seconds);
}

void CutsceneFlight::GeneratePoints(std::span<const Vec3> checkpoints)
{
    for (int index = static_cast<int>(checkpoints.size()) - 1; index >= 0; --index)
    {
        // With 12 checkpoints and a factor of 5, the move points are 10, 5 and 0. Index 0 always
        // passes, so the path ends at the hub.
        if (index % _skipFactor == 0)
            _movePoints.push_back(checkpoints[index]);
        _rotatePoints.push_back(checkpoints[index]);
    }
}

void CutsceneFlight::MoveCamera(float seconds)
{
    const float chord =
        glm::distance(PointAt(_movePoints, _currentMoveIndex), PointAt(_movePoints, _currentMoveIndex + 1));
    // At speed 60 over a chord of 120, half a second adds 0.25. A zero chord counts as done, which
    // avoids dividing by zero.
    _currentT = chord > 0 ? _currentT + _configuration.flightSpeed / chord * seconds : 1;
    if (_currentT >= 1)
    {
        _currentT = 0;
        ++_currentMoveIndex;
    }
    if (IsFlying())
        _pose.position = Raised(CatmullRom(_movePoints, _currentMoveIndex, _currentT));
}

void CutsceneFlight::RotateCamera(float seconds)
{
    // It looks at where it was one checkpoint ago.
    const float within = _currentT * _skipFactor;
    // With a factor of 5, move index 1 and t 0.5, within is 2.5 and passed is 7, so the target
    // lies halfway between rotate points 6 and 7.
    const std::int64_t passed = std::int64_t{_skipFactor} * _currentMoveIndex + static_cast<std::int64_t>(within);
    TurnTowards(CatmullRom(_rotatePoints, passed - 1, glm::fract(within)) - _pose.position, seconds);
}

void CutsceneFlight::TurnTowards(Vec3 direction, float seconds)
{
    // At speed 5 a frame of 0.1 seconds covers half the remaining turn; the clamp stops a long
    // frame from overshooting.
    const float share = glm::clamp(_configuration.rotationSpeed * seconds, 0.0f, 1.0f);
    _pose.rotation = glm::slerp(_pose.rotation, LookRotation(direction), share);
}

Vec3 CutsceneFlight::Raised(Vec3 point) const
{
    return point + Axis::Up * _configuration.cameraYoffset;
}

} // namespace Tamberlo
