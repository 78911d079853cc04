#pragma once

#include "engine/Animation/AnimationCurve.h"

#include <map>
#include <string>

namespace Engine
{

class Assets;
class Fields;

/// What a clip does to one object, on top of the pose that the object has at rest.
struct AnimationTrack
{
    AnimationCurve position; ///< Added.
    AnimationCurve rotation; ///< Euler angles, turned further by; they may wind past a full turn.
    AnimationCurve scale;    ///< Multiplied by.
    AnimationCurve active;   ///< 1 or 0, each from its key on.

    void Describe(Fields& fields);
};

/// A moment of a clip at which the operation of that name is called.
struct AnimationMark
{
    float time = 0;
    std::string call;

    void Describe(Fields& fields);
};

/// A movement of named objects over time.
struct AnimationClip
{
    float length = 1; ///< Seconds.
    bool loop = false;
    std::map<std::string, AnimationTrack> tracks;
    std::vector<AnimationMark> events;

    void Describe(Fields& fields);
    void OnLoaded(Assets&);
};

} // namespace Engine
