#pragma once

#include "engine/Core/MathTypes.h"

#include <span>
#include <vector>

namespace Tamberlo
{

struct ParkourConfiguration;

/// The way of the cut-scene's camera: from a view of the finish back over the checkpoints to the hub, looking ahead
/// along the course all the while.
class CutsceneFlight
{
public:
    /// `checkpoints` are at least two, from the hub to the finish. The configuration must outlive the flight.
    CutsceneFlight(std::span<const Engine::Vec3> checkpoints, const ParkourConfiguration& configuration);

    const Engine::Pose& CameraPose() const { return _pose; }

    /// First it makes straight for the start of its curve,
    bool IsApproaching() const;
    void Approach(float seconds);
    /// then it follows the curve.
    bool IsFlying() const { return _currentMoveIndex < static_cast<int>(_rotatePoints.size()) - 1; }
    void Fly(float seconds);

private:
    void GeneratePoints(std::span<const Engine::Vec3> checkpoints);
    void MoveCamera(float seconds);
    void RotateCamera(float seconds);
    void TurnTowards(Engine::Vec3 direction, float seconds);
    Engine::Vec3 Raised(Engine::Vec3 point) const;

    const ParkourConfiguration& _configuration;
    int _skipFactor;
    // Both run from the finish back to the hub.
    std::vector<Engine::Vec3> _movePoints;
    std::vector<Engine::Vec3> _rotatePoints;
    int _currentMoveIndex = 0;
    float _currentT = 0; ///< From 0 to 1 along the stretch that begins at that move point.
    Engine::Pose _pose;
};

} // namespace Tamberlo
