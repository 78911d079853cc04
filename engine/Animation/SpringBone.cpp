/*
 * Each late update first takes off the swing added the time before, then reads the pose beneath it
 * and carries a world-space lag of the tip through a damped spring. The bone turns by the arc from
 * the limb to the limb plus that lag, so no swing feeds into the next.
 */
#include "engine/Animation/SpringBone.h"

#include "engine/Core/Math.h"
#include "engine/Scene/Linker.h"

#include <cmath>

namespace Engine
{
namespace
{

/// A stiff spring blows up over a longer step.
constexpr float LongestStep = 1.0f / 120;

} // namespace

void SpringBone::Describe(Fields& fields)
{
    fields.Required("bone", _bone)("tip", _tip)("inertia", _inertia)("stiffness", _stiffness)("damping", _damping);
    fields("maxAngle", _maxAngle);
    fields.Require("tip", _tip != Vec3(0), "must be away from the bone");
    fields.Require("maxAngle", _maxAngle >= 0 && _maxAngle < 90, "must be from 0 to below 90");
}

void SpringBone::OnActivate()
{
    _posedTip = _bone->ToWorld(_tip);
    _lag = _lagVelocity = Vec3(0);
}

void SpringBone::OnDeactivate()
{
    if (_bone)
        Unswing();
}

void SpringBone::OnLateUpdate(float seconds)
{
    Unswing();
    _posed = _bone->LocalRotation();
    const Vec3 tip = _bone->ToWorld(_tip);
    Swing(tip - std::exchange(_posedTip, tip), seconds);

    const Vec3 limb = tip - _bone->Position();
    // Caps the lag's length at the limb's times the sine of the limit, which keeps the turn within
    // that angle: a limb of 0.4 at 45 degrees allows about 0.28.
    _lag = MoveTowards(Vec3(0), _lag, glm::length(limb) * std::sin(glm::radians(_maxAngle)));
    if (NormalizeOrZero(limb) == Vec3(0))
        return;
    _bone->SetRotation(Quat(glm::normalize(limb), glm::normalize(limb + _lag)) * _bone->Rotation());
    _swung = _bone->LocalRotation();
}

void SpringBone::Unswing()
{
    if (std::exchange(_swung, std::nullopt) == _bone->LocalRotation())
        _bone->SetLocalRotation(_posed);
}

void SpringBone::Swing(Vec3 tipMove, float seconds)
{
    const float steps = std::ceil(seconds / LongestStep);
    // A frame of no length gives zero steps, so nothing divides by them.
    for (int step = 0; step < steps; ++step)
    {
        _lagVelocity -= (_lag * _stiffness + _lagVelocity * _damping) * (seconds / steps);
        _lag += (_lagVelocity * seconds - tipMove * _inertia) / steps;
    }
}

} // namespace Engine
