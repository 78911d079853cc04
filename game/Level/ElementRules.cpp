/*
 * Judges a level element by its shape and by how long a run over it takes. CrossingClock turns the
 * runner's positions into seconds, and FaultOfCrossing turns those into a verdict.
 */
#include "game/Level/ElementRules.h"

#include "engine/Scene/Object.h"
#include "game/Level/LevelElement.h"

#include <fmt/format.h>

namespace Tamberlo
{
using namespace Engine;

std::string ElementRules::FaultOf(const LevelElement& element)
{
    // An exact comparison, so even a difference too small to show in the message's two decimals is
    // a fault. Only the first fault found is reported.
    if (element.EndPoint->Position().y != element.StartPoint->Position().y)
        return fmt::format("it ends {:+.2f} m above its start, and must end as high",
                           element.EndPoint->Position().y - element.StartPoint->Position().y);
    if (element.CoinPoints.empty())
        return "it has no coin points";
    return {};
}

std::string ElementRules::FaultOfCrossing(std::optional<double> seconds)
{
    if (!seconds)
        return "the runner never got past its end";
    // Both limits pass: 6 and 15 are fine, while 5.9 and 15.1 are not.
    if (*seconds < FastestCrossing || *seconds > SlowestCrossing)
        return fmt::format("it was crossed in {:.1f} s, and an element takes {} to {} s", *seconds, FastestCrossing,
                           SlowestCrossing);
    return {};
}

// Copies all it needs from the element, the inverse matrix and the length along its z axis.
CrossingClock::CrossingClock(const LevelElement& element)
    : _toElement(glm::inverse(element.GetObject().Matrix())),
      _length(element.GetObject().ToLocal(element.EndPoint->Position()).z)
{
}

void CrossingClock::Follow(Vec3 runner, double now)
{
    // Only z counts, so a runner beside or below the element is timed too. With a length of 20,
    // entering at 3.0 s and reaching z = 20 at 11.5 s gives 8.5 s.
    const float z = Vec3(_toElement * Vec4(runner, 1)).z;
    if (!_entered && z >= 0)
        _entered = now;
    // Not an `else`: a runner first seen beyond the end enters and leaves in one step, which gives
    // 0 s. Later steps change neither time.
    if (_entered && !_left && z >= _length)
        _left = now;
}

std::optional<double> CrossingClock::Seconds() const
{
    // `_left` is set only after `_entered`, so both have values here.
    return _left ? std::optional(*_left - *_entered) : std::nullopt;
}

} // namespace Tamberlo
