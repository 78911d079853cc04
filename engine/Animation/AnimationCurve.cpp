/*
 * Evaluates cubic curves through keys sorted by time, whose slopes are worked out beforehand.
 * Transfer reads and checks the keys and slopes the inner ones; the end keys stay flat unless Loop
 * joins them. At and SteppedAt both find their place with KeysUpTo, and need at least one key.
 */
#include "engine/Animation/AnimationCurve.h"

#include "engine/Core/Fields.h"

#include <algorithm>

namespace Engine
{

void AnimationCurve::Loop(float length)
{
    // A single key is constant, and has no neighbours to take a slope from.
    if (_keys.size() < 2)
        return;
    _period = length;
    // With a length of 2 and keys at 0.5 and 1.5, the first is repeated at 2.5. Keys at 0 and 2
    // already span the turn, so the last one serves as the repeat.
    if (EndTime() < _keys.front().time + length)
        _keys.push_back({_keys.front().time + length, _keys.front().value});

    // The last key is now the first one over again, so each is the other's missing neighbour.
    const std::size_t last = _keys.size() - 1;
    // The last key before the repeat, moved back a turn: 1.5 becomes -0.5.
    const Key before{_keys[last - 1].time - length, _keys[last - 1].value};
    _keys[last - 1].slope = SlopeBetween(last > 1 ? _keys[last - 2] : before, _keys[last - 1], _keys[last]);
    _keys.front().slope = _keys.back().slope = SlopeBetween(before, _keys[0], _keys[1]);
}

Vec3 AnimationCurve::At(float time) const
{
    // In that looping example, 0.2 is looked up as 2.2, between 1.5 and 2.5. Without a loop the
    // period is 0, and the first value holds.
    if (time < _keys.front().time)
        time += _period;
    const std::size_t reached = KeysUpTo(time);
    if (reached == 0 || reached == _keys.size())
        return SteppedAt(time);

    const Key& from = _keys[reached - 1];
    const Key& to = _keys[reached];
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    // The Hermite form: an eased mix of the values, plus the slopes, which are per second and so
    // are scaled by the span.
    return glm::mix(from.value, to.value, t * t * (3 - 2 * t)) +
           (from.slope * (1 - t) - to.slope * t) * (span * t * (1 - t));
}

Vec3 AnimationCurve::SteppedAt(float time) const
{
    return _keys[std::max<std::size_t>(KeysUpTo(time), 1) - 1].value;
}

/// The harmonic mean of the slopes on either side, and flat where the curve turns back: neither can overshoot.
Vec3 AnimationCurve::SlopeBetween(const Key& before, const Key& key, const Key& after)
{
    const Vec3 in = (key.value - before.value) / (key.time - before.time);
    const Vec3 out = (after.value - key.value) / (after.time - key.time);
    Vec3 slope{0};
    // Slopes of 1 and 3 give 1.5; 2 and -1 give 0.
    for (int axis = 0; axis < 3; ++axis)
        if (in[axis] * out[axis] > 0)
            slope[axis] = 2 * in[axis] * out[axis] / (in[axis] + out[axis]);
    return slope;
}

std::size_t AnimationCurve::KeysUpTo(float time) const
{
    return std::partition_point(_keys.begin(), _keys.end(), [&](const Key& key) { return key.time <= time; }) -
           _keys.begin();
}

void Transfer(const Field& field, AnimationCurve& curve)
{
    auto& keys = curve._keys;
    std::vector<std::vector<float>> rows;
    rows.reserve(keys.size());
    for (const auto& key : keys)
        rows.push_back({key.time, key.value.x, key.value.y, key.value.z});
    // Slopes are not written, as reading works them out again.
    Transfer(field, rows);
    if (!field.IsReading())
        return;

    curve = {};
    for (const std::vector<float>& row : rows)
    {
        if (row.size() != 2 && row.size() != 4)
            field.Element(keys.size()).Fail("expected [time, value] or [time, x, y, z]");
        // Strictly rising times keep the spans that are divided by above zero.
        if (keys.empty() ? row[0] < 0 : row[0] <= keys.back().time)
            field.Element(keys.size()).Fail("times must start at 0 or later, and rise");
        keys.push_back({row[0], row.size() == 2 ? Vec3(row[1]) : Vec3(row[1], row[2], row[3])});
    }
    for (std::size_t i = 1; i + 1 < keys.size(); ++i)
        keys[i].slope = AnimationCurve::SlopeBetween(keys[i - 1], keys[i], keys[i + 1]);
}

} // namespace Engine
