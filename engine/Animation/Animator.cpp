/*
 * Plays clips on named objects, blending the states by weight. Describe makes a state of each
 * clip, and Bind matches its tracks to a list of targets that all states share, each with its pose
 * at rest. CrossFade chooses the current state; then each update shifts the weights, advances the
 * times, sends the events passed, and writes the blended pose.
 */
#include "engine/Animation/Animator.h"

#include "engine/Assets/Assets.h"
#include "engine/Core/Fields.h"
#include "engine/Core/Math.h"
#include "engine/Core/Time.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/Operations.h"
#include "engine/Scene/World.h"

#include <algorithm>
#include <cmath>

namespace Engine
{

void Animator::Describe(Fields& fields)
{
    std::map<std::string, Asset<AnimationClip>> clips;
    fields("states", clips)("initialState", _initialState)("realTime", _realTime);
    fields.Require("initialState", _initialState.empty() || clips.contains(_initialState), "is not among the states");

    for (const auto& [name, clip] : clips)
    {
        fields.Require("states", bool(clip), "\"" + name + "\" has no clip");
        for (const auto& track : clip->tracks)
            if (!FindObject(track.first))
                fields.Require("states", false, fmt::format(R"("{}" moves a missing object "{}")", name, track.first));
        Bind(_states.emplace_back(State{name, clip}));
    }
}

void Animator::Expose(Operations& operations)
{
    operations("Play", &Animator::Play);
}

void Animator::CrossFade(std::string_view state, float seconds)
{
    State& next = Find(state);
    // A looping state that still has weight keeps its time, so turning back to it in mid-fade does
    // not make it jump.
    if (seconds <= 0 || next.weight == 0 || !next.clip->loop)
        next.time = 0;
    // With nothing playing before, there is nothing to fade from.
    _fadeSeconds = _current ? seconds : 0;
    _current = &next;
    // Without a fade the new pose is applied here, not at the next update.
    if (_fadeSeconds <= 0)
    {
        Fade(0);
        Apply();
    }
}

void Animator::SetSpeed(std::string_view state, float speed)
{
    // Time never runs backwards, as Advance looks for events only ahead. At 0 the state stands
    // still.
    Find(state).speed = std::max(speed, 0.0f);
}

void Animator::Override(std::string_view state, Asset<AnimationClip> clip)
{
    if (!clip)
        return;
    State& overridden = Find(state);
    overridden.clip = clip;
    overridden.time = 0;
    // The tracks point into the clip, so they must be found anew when it changes.
    Bind(overridden);
    if (_current)
        Apply();
}

bool Animator::IsFinished() const
{
    // Advance stops the time at exactly the length, so this comparison is reached. A looping clip
    // never finishes.
    return _current && !_current->clip->loop && _current->time >= _current->clip->length;
}

void Animator::OnActivate()
{
    if (!_current && !_initialState.empty())
        Play(_initialState);
}

void Animator::OnUpdate(float seconds)
{
    // A finished clip at full weight holds still, so there is nothing to write. During a fade the
    // others still change the pose.
    if (!_current || (IsFinished() && _current->weight == 1))
        return;
    if (_realTime)
        seconds = GetWorld().GetTime().realDelta;

    // Fading comes first, so a state that drops to no weight in this update sends no more events.
    Fade(seconds);
    for (State& state : _states)
        if (state.weight > 0)
            Advance(state, seconds * state.speed);
    Apply();
}

Animator::State& Animator::Find(std::string_view name)
{
    const auto state = std::find_if(_states.begin(), _states.end(), [&](const State& s) { return s.name == name; });
    if (state == _states.end())
        throw ContentError(fmt::format("{}: the animator has no state \"{}\"", Path(), name));
    return *state;
}

Object* Animator::FindObject(const std::string& name) const
{
    return name == "." ? &GetObject() : GetObject().Find(name);
}

void Animator::Bind(State& state)
{
    state.tracks.clear();
    for (const auto& [name, track] : state.clip->tracks)
    {
        Object* object = FindObject(name);
        if (!object)
            throw ContentError(fmt::format("{}: there is no object \"{}\" to move", state.clip.Path(), name));

        // The pose at rest is taken only when an object is first met. Binding again later would
        // otherwise take an animated pose for it.
        auto target = std::find_if(_targets.begin(), _targets.end(),
                                   [&](const Target& known) { return known.object.Get() == object; });
        if (target == _targets.end())
            target = _targets.insert(target, {object, object->LocalPosition(), object->LocalRotation(),
                                              object->LocalScale(), object->IsActiveSelf()});
        // These flags only gather, so after an override an object that the new clip leaves alone
        // is still written, and returns to rest.
        target->moves |= !track.position.IsEmpty();
        target->turns |= !track.rotation.IsEmpty();
        target->scales |= !track.scale.IsEmpty();
        target->switches |= !track.active.IsEmpty();

        // Indexed like the targets, with null where the clip has no track. States bound earlier
        // may have shorter lists, which Apply allows for.
        state.tracks.resize(_targets.size());
        state.tracks[target - _targets.begin()] = &track;
    }
}

/// What the current state gains the others lose in proportion, so the weights always add up to 1.
void Animator::Fade(float seconds)
{
    // With a fade of 0.5 s, a weight of 0.2 and a step of 0.1 s, the others' share falls from 0.8
    // to 0.6: each is multiplied by 0.75, and the current state gets 0.4.
    const float left = 1 - _current->weight;
    const float stillLeft = _fadeSeconds > 0 ? std::max(left - seconds / _fadeSeconds, 0.0f) : 0;
    // The test also avoids dividing 0 by 0 when the current state already has all the weight.
    for (State& state : _states)
        state.weight *= stillLeft > 0 ? stillLeft / left : 0;
    _current->weight = 1 - stillLeft;
}

void Animator::Advance(State& state, float seconds)
{
    const AnimationClip& clip = *state.clip;
    const float from = state.time;
    const float to = from + seconds;
    state.time = clip.loop ? std::fmod(to, clip.length) : std::min(to, clip.length);

    // A clip that ends is run a little past its end, to take in an event on its very last moment.
    if (from < clip.length)
        Announce(state, from, clip.loop || to < clip.length ? to : to + 1);
    // With a length of 2, a step of 0.3 from 1.9 sends the events from 1.9 on, then those from 0
    // up to 0.2. A step of several turns does not repeat the turns in between.
    if (clip.loop && to >= clip.length)
        Announce(state, 0, to - clip.length);
}

void Animator::Announce(const State& state, float from, float to)
{
    // The end is left out, so an event on the border of two steps is sent once. It goes to this
    // object and then up through its parents, stopping if a receiver destroys the animator.
    for (const AnimationMark& event : state.clip->events)
        if (event.time >= from && event.time < to)
            for (Object* object = &GetObject(); object && IsAlive(); object = object->Parent())
                Operations::Send(*object, event.call, state.weight);
}

void Animator::Apply() const
{
    // A target whose object is gone is passed over but keeps its place, since the states' tracks
    // go by index.
    for (std::size_t index = 0; index < _targets.size(); ++index)
        if (_targets[index].object)
            Apply(index);
}

void Animator::Apply(std::size_t index) const
{
    // Stands in for a state without a track for this object, whose weight then pulls towards rest.
    static const AnimationTrack AtRest;
    const Target& target = _targets[index];

    Vec3 position{0};
    Quat rotation{0, 0, 0, 0};
    Vec3 scale{0};
    float active = 0;
    for (const State& state : _states)
    {
        if (state.weight == 0)
            continue;
        const AnimationTrack& track =
            index < state.tracks.size() && state.tracks[index] ? *state.tracks[index] : AtRest;
        const auto sample = [&](const AnimationCurve& curve, float rest)
        { return curve.IsEmpty() ? Vec3(rest) : curve.At(state.time); };

        const Quat turn = FromEuler(sample(track.rotation, 0));
        // A quaternion and its negative are the same turn. Flipping those that point away from the
        // sum keeps them from cancelling, and blends the short way round.
        rotation += turn * (glm::dot(rotation, turn) < 0 ? -state.weight : state.weight);
        position += sample(track.position, 0) * state.weight;
        scale += sample(track.scale, 1) * state.weight;
        active += (track.active.IsEmpty() ? target.restActive : track.active.SteppedAt(state.time).x) * state.weight;
    }

    Object& object = *target.object;
    // Only what some clip has a curve for is written; the rest stays free for other code to set.
    if (target.moves)
        object.SetLocalPosition(target.restPosition + position);
    if (target.turns)
        object.SetLocalRotation(target.restRotation * glm::normalize(rotation));
    if (target.scales)
        object.SetLocalScale(target.restScale * scale);
    // On at 0.6 weight against off at 0.4 gives 0.6, so the object is on.
    if (target.switches)
        object.SetActive(active >= 0.5f);
}

} // namespace Engine
