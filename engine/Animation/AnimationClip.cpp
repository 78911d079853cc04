/*
 * Ties clips, tracks and marks to their named fields, and checks that keys and events lie within
 * the clip. The length is read before the checks that compare against it. After loading, OnLoaded
 * closes the curves of a looping clip into rings.
 */
#include "engine/Animation/AnimationClip.h"

#include "engine/Core/Fields.h"

namespace Engine
{

void AnimationTrack::Describe(Fields& fields)
{
    fields("position", position)("rotation", rotation)("scale", scale)("active", active);
}

void AnimationMark::Describe(Fields& fields)
{
    fields("time", time).Required("call", call);
}

void AnimationClip::Describe(Fields& fields)
{
    fields("length", length)("loop", loop)("tracks", tracks)("events", events);
    fields.Require("length", length > 0, "must be positive");
    // An empty curve ends at 0, so it passes.
    for (const auto& [name, track] : tracks)
        for (const AnimationCurve* curve : {&track.position, &track.rotation, &track.scale, &track.active})
            fields.Require("tracks", curve->EndTime() <= length, "\"" + name + "\" has a key past the clip's length");
    for (const AnimationMark& event : events)
        fields.Require("events", event.time >= 0 && event.time <= length, "\"" + event.call + "\" is outside the clip");
}

void AnimationClip::OnLoaded(Assets&)
{
    if (!loop)
        return;
    // `active` is left out: it is read in steps, and needs neither slopes nor a closing key.
    for (auto& [name, track] : tracks)
        for (AnimationCurve* curve : {&track.position, &track.rotation, &track.scale})
            curve->Loop(length);
}

} // namespace Engine
