#pragma once

#include "engine/Physics/Body.h"

#include <optional>

namespace Engine
{

/// Where a character stands and which way it faces.
struct Stance
{
    Vec3 position{0};
    float yaw = 0;
};

/// A character's last fixed step, and from it where to draw the character in a frame.
///
/// Platforms move every frame and characters 60 times a second, so one that stands is interpolated in its platform's
/// frame and drawn wherever the platform is by now. That is a little ahead of the same character interpolated in the
/// world, as it is in the air; the difference is eased in on landing and out on leaving.
class CharacterTrail
{
public:
    /// `pivotHeight` is how far above the feet a platform takes hold of the character.
    explicit CharacterTrail(float pivotHeight) : _pivot(0, pivotHeight, 0) {}

    /// Forgets the way here, so that nothing is drawn in between.
    void Reset(const Stance& stance);

    /// A step ended at `end`, of which the platform made the part up to `carried`. `platformPose` is the pose that the
    /// step saw; a character in the air has no platform.
    void Record(const Stance& carried, const Stance& end, BodyId platform, const Pose& platformPose);

    BodyId Platform() const { return _platform; }

    /// The stance `interpolation` of the way through the step, in a frame of `seconds`.
    Stance Draw(float interpolation, float seconds, const std::optional<Pose>& platformNow);

private:
    Vec3 _pivot;
    Stance _start;
    Stance _carried;
    Stance _end;
    BodyId _platform;
    Pose _platformPose;

    BodyId _drawnOn;
    Vec3 _lead{0};  ///< How far the platform's frame was ahead of the world's when last drawn.
    Vec3 _slack{0}; ///< What is left of the jump between the two.
};

} // namespace Engine
