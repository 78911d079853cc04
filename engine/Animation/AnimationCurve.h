#pragma once

#include "engine/Core/MathTypes.h"

#include <vector>

namespace Engine
{

class Field;

/// Three numbers over time, through keys written `[time, x, y, z]`, or `[time, value]` for all three alike.
/// It passes smoothly through its keys and never overshoots one.
class AnimationCurve
{
public:
    bool IsEmpty() const { return _keys.empty(); }
    float EndTime() const { return _keys.empty() ? 0 : _keys.back().time; }

    /// Makes the curve run on from its last key into its first, `length` seconds after that one.
    void Loop(float length);

    Vec3 At(float time) const;
    /// The value of the last key reached, for what cannot be in between.
    Vec3 SteppedAt(float time) const;

    friend void Transfer(const Field& field, AnimationCurve& curve);

private:
    struct Key
    {
        float time = 0;
        Vec3 value{0};
        Vec3 slope{0};
    };

    static Vec3 SlopeBetween(const Key& before, const Key& key, const Key& after);
    std::size_t KeysUpTo(float time) const;

    std::vector<Key> _keys;
    float _period = 0; ///< Zero unless it loops.
};

} // namespace Engine
