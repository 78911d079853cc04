/*
 * Blends a character's last step into a drawn stance. Record makes the old end the new start; Draw
 * blends in the world or in the platform's frame, and smooths over a change of platform.
 */
#include "engine/Character/CharacterTrail.h"

#include "engine/Character/CharacterMover.h"
#include "engine/Core/Math.h"

namespace Engine
{
namespace
{

constexpr float SlackRate = 9;

Stance Between(const Stance& from, const Stance& to, float share)
{
    return {from.position + (to.position - from.position) * share, from.yaw + DeltaAngle(from.yaw, to.yaw) * share};
}

} // namespace

void CharacterTrail::Reset(const Stance& stance)
{
    *this = CharacterTrail(_pivot.y);
    _start = _carried = _end = stance;
}

void CharacterTrail::Record(const Stance& carried, const Stance& end, BodyId platform, const Pose& platformPose)
{
    _start = _end;
    _carried = carried;
    _end = end;
    _platform = platform;
    _platformPose = platformPose;
}

Stance CharacterTrail::Draw(float interpolation, float seconds, const std::optional<Pose>& platformNow)
{
    const Stance inWorld = Between(_start, _end, interpolation);
    Stance drawn = inWorld;
    if (platformNow)
    {
        drawn = Between(_carried, _end, interpolation);
        const Quat turn = platformNow->rotation * glm::conjugate(_platformPose.rotation);
        // Turns the pivot point with the platform but subtracts the pivot unturned, so the
        // character stays upright on a tilting platform.
        drawn.position = platformNow->position + turn * (drawn.position + _pivot - _platformPose.position) - _pivot;
        drawn.yaw += TurnBetween(_platformPose.rotation, platformNow->rotation);
    }

    const Vec3 lead = drawn.position - inWorld.position;
    // Slack takes up the change in lead, so the drawn position does not jump: going from a lead of
    // 0 to 0.1 adds -0.1, which then fades.
    if (_platform != _drawnOn)
        _slack += _lead - lead;
    _drawnOn = _platform;
    _lead = lead;
    _slack *= 1 - Smoothing(SlackRate, seconds);

    drawn.position += _slack;
    return drawn;
}

} // namespace Engine
