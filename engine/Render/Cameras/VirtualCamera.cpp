#include "engine/Render/Cameras/VirtualCamera.h"

#include "engine/Core/Math.h"
#include "engine/Physics/Physics.h"
#include "engine/Render/Renderer.h"
#include "engine/Scene/Linker.h"

#include <limits>

namespace Engine
{

void VirtualCamera::Construct(Renderer& renderer, Physics& physics)
{
    _stage = &renderer.stage;
    _physics = &physics;
}

void VirtualCamera::Describe(Fields& fields)
{
    fields("priority", priority)("blendTime", blendTime)("follow", follow)("subject", subject);
    fields("lookAt", lookAt)("lookOffset", lookOffset);
    fields("offset", _offset)("aim", _aim)("tilt", _tilt)("pitchRange", _pitchRange)("damping", _damping);
    fields("snapDistance", _snapDistance)("radius", _radius)("recovery", _recovery)("caution", _caution)("descent",
                                                                                                         _descent);
    fields("approach", _approach)("closing", _closing)("lead", _lead)("steepest", _steepest);
    fields("pitchRate", _pitchRate)("asides", _asides)("asideRate", _asideRate)("asideDrop", _asideDrop);
    lens.Describe(fields);
}

void VirtualCamera::OnActivate()
{
    _stage->virtualCameras.push_back(this);
    _lastTarget.reset();
}

void VirtualCamera::OnDeactivate()
{
    std::erase(_stage->virtualCameras, this);
}

/// The eye keeps its distance and pitch wherever it can. Only the level's shape moves it: one sweep from the target
/// out to where the eye would be brings it in, and it eases back out once the way is clear; the same sweeps either side
/// turn it round what a dropping target falls past. All else that comes between is faded by the renderer, and never
/// moves the eye.
void VirtualCamera::Track(float seconds)
{
    Object& object = GetObject();
    if (follow)
    {
        const Vec3 target = follow->Position();
        const bool cut = Trail(target, seconds);

        // 1. The boom: the target's turn, its pitch within bounds, swung up over a target that drops below the pivot
        // so that the eye keeps its height, but never straight overhead; turned aside round what the target drops past.
        const Vec3 ahead = follow->Rotation() * Axis::Forward;
        const float yaw = YawOf(ahead);
        const float turned = glm::clamp(glm::degrees(std::asin(glm::clamp(-ahead.y, -1.0f, 1.0f))),
                                        _pitchRange.x - _tilt, _pitchRange.y - _tilt);
        const float held = Pivot(target, cut, seconds).y - target.y;
        const float aside = Aside(target, yaw, turned, held, cut, seconds);
        const float pitch = Swing(turned, Held(held, aside));
        const Quat boom = Yaw(yaw + aside) * AngleAxis(pitch, Axis::Right);

        // 2. Where the eye would be, and how much of the one way to it from the target the level leaves, so that
        // nothing that stops the eye comes between it and the target.
        const Vec3 wanted = target + _lag + boom * _offset;
        const float length = glm::distance(target, wanted);
        const Vec3 direction = length > 0 ? (wanted - target) / length : -Axis::Forward;
        const Vec3 eye = target + direction * Reach(target, direction, length, cut, seconds);

        // 3. The look: the boom's, tilted, and pitched to keep the target's aim in its place, all within bounds, and
        // turning no faster than `_pitchRate` so that an eye drawn in quickly does not swing the view.
        const float keep = glm::clamp(pitch + _tilt + PitchToKeep(glm::inverse(boom) * (target - eye) + _aim),
                                      _pitchRange.x, std::max(_pitchRange.y, _steepest));
        const float step = _pitchRate * seconds;
        _look = cut || _pitchRate <= 0 ? keep : glm::clamp(keep, _look - step, _look + step);
        const float look = _look;
        object.SetPose(eye, Yaw(yaw + aside) * AngleAxis(look, Axis::Right));
    }
    if (lookAt)
        object.SetRotation(LookRotation(lookAt->Position() + lookOffset - object.Position()));
}

/// The target, followed up at once but down no faster than `_descent`: a runner dropping past a ledge is watched from
/// above it for a moment, rather than from its own shoulder. Never above what is over the target.
Vec3 VirtualCamera::Pivot(Vec3 target, bool cut, float seconds)
{
    _height = cut || _descent <= 0 ? target.y : std::max(target.y, _height - _descent * seconds);
    const float above = _height - target.y;
    if (above > 0)
        if (const std::optional<Hit> over =
                _physics->Collision().Sweep({target, _radius / 4}, Axis::Up, above, Layers::CameraStop))
            _height = target.y + over->distance;
    return {target.x, _height, target.z};
}

float VirtualCamera::Swing(float pitch, float held) const
{
    const float length = glm::length(Vec2(_offset.y, _offset.z));
    const float rest = glm::degrees(std::atan2(_offset.y, -_offset.z));
    const float rise = length * std::sin(glm::radians(rest + pitch)) + held;
    const float kept = glm::degrees(std::asin(glm::clamp(rise / length, -1.0f, 1.0f))) - rest;
    return glm::clamp(kept, pitch, std::max(pitch, _steepest - _tilt));
}

/// While the target drops below the held height, the level that it dropped from may stand between it and an eye held
/// behind: the boom turns aside, no faster than `_asideRate`, to the nearest of `_asides` either way whose whole length
/// is clear, and back behind once the drop is over.
float VirtualCamera::Aside(Vec3 target, float yaw, float turned, float held, bool cut, float seconds)
{
    if (cut || _asideRate <= 0)
        return _aside = 0;
    // Behind the target the way need only be open, now and from where the target heads; aside it must leave the eye
    // its whole length, wide of what nears it too.
    const auto clear = [&](float aside)
    {
        const Vec3 way = Yaw(yaw + aside) * AngleAxis(Swing(turned, Held(held, aside)), Axis::Right) * _offset;
        const float length = glm::length(way);
        const Vec3 direction = way / length;
        const float room = Room(target, direction, length, _radius);
        return std::min(room, aside == 0 ? RoomAhead(target, direction, length) : Heeded(target, direction, length)) >=
               length;
    };
    // A target that has dropped no further than `_asideDrop` has only stepped down. Once aside, the boom stays aside
    // until the drop is over, so that it does not swing back over a target still falling away.
    float wanted = 0;
    if (held > 0 && (_aside != 0 || (held > _asideDrop && !clear(0))))
    {
        // Of the clear ways, the one nearest to where the boom is, so that it does not swing to and fro.
        wanted = _aside;
        float nearest = std::numeric_limits<float>::max();
        for (const float step : _asides)
            for (const float aside : {step, -step})
                if (std::abs(aside - _aside) < nearest && clear(aside))
                {
                    wanted = aside;
                    nearest = std::abs(aside - _aside);
                }
    }
    const float turn = _asideRate * seconds;
    return _aside = glm::clamp(wanted, _aside - turn, _aside + turn);
}

float VirtualCamera::Held(float held, float aside)
{
    return held * std::max(std::cos(glm::radians(aside)), 0.0f);
}

float VirtualCamera::PitchToKeep(Vec3 toAim) const
{
    if (glm::length(toAim) < _radius)
        return 0;
    const auto downTo = [](Vec3 way) { return glm::degrees(std::atan2(-way.y, way.z)); };
    return downTo(toAim) - downTo(_aim - _offset);
}

bool VirtualCamera::Trail(Vec3 target, float seconds)
{
    const std::optional<Vec3> last = std::exchange(_lastTarget, target);
    _heading = Vec3(0);
    if (!last || glm::distance(*last, target) > _snapDistance)
    {
        _lag = Vec3(0);
        return true;
    }
    if (seconds <= 0)
        return false;
    _heading = (target - *last) / seconds;

    // Exact for a target at a steady speed, so frames of uneven length cause no jitter.
    const Vec3 steadyLag = (*last - target) / seconds * _damping;
    _lag = glm::mix(steadyLag, _lag, glm::exp(-seconds / glm::max(_damping, 1e-6f)));
    return false;
}

/// Never further than the room there is where the eye would otherwise be inside the level. A wall that comes near the
/// way is approached quickly but smoothly, before it is in the way, and the eye comes in no faster than `_closing`
/// while it stays clear of the level; once the way is clear the eye eases back out gently, so that a pillar passing by
/// does not pull the view about.
float VirtualCamera::Reach(Vec3 target, Vec3 direction, float length, bool cut, float seconds)
{
    const float room = Room(target, direction, length, _radius);
    if (cut)
        return _reach = room;
    const float wanted = std::min(room, Heeded(target, direction, length));
    const float rate = wanted < _reach ? _approach : _recovery;
    const float eased = std::max(glm::mix(_reach, wanted, Smoothing(rate, seconds)), _reach - _closing * seconds);
    _reach = std::min(eased, length);
    if (_reach > room && IsInLevel(target + direction * _reach))
        _reach = room;
    return _reach;
}

float VirtualCamera::Heeded(Vec3 target, Vec3 direction, float length) const
{
    // A wider probe that is in the level from the start, the floor under a low view say, says nothing of what nears;
    // nor does one from where the target is heading that starts inside the level. The wider probe only draws the eye in
    // early: a wall across the way still leaves it `_radius` from it, not `_radius + _caution`.
    const float near = Room(target, direction, length, _radius + _caution);
    return std::min(near > 0 ? near + _caution : length, RoomAhead(target, direction, length));
}

float VirtualCamera::RoomAhead(Vec3 target, Vec3 direction, float length) const
{
    const float speed = glm::length(_heading);
    if (speed * _lead < 0.01f)
        return length;
    const Vec3 way = _heading / speed;
    const float ahead = Room(target, way, speed * _lead, _radius);
    return Room(target + way * ahead, direction, length, _radius);
}

bool VirtualCamera::IsInLevel(Vec3 eye)
{
    _contacts.clear();
    _physics->Collision().FindContacts({eye, lens.nearClip}, 0, _contacts, Layers::CameraStop);
    return std::any_of(_contacts.begin(), _contacts.end(), [](const Hit& hit) { return hit.distance < 0; });
}

float VirtualCamera::Room(Vec3 target, Vec3 direction, float length, float radius) const
{
    const std::optional<Hit> wall =
        _physics->Collision().Sweep({target, radius}, direction, length, Layers::CameraStop);
    return wall ? wall->distance : length;
}

} // namespace Engine
