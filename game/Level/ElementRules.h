#pragma once

#include "engine/Core/MathTypes.h"

#include <optional>
#include <string>

namespace Tamberlo
{

class LevelElement;

/// The rules that every level element keeps. The tests and the designer's bot trials both judge elements by these, so
/// that neither passes what the other refuses.
namespace ElementRules
{

/// Seconds of game time that a flawless crossing takes from entry to exit: long enough to teach or test the element's
/// one idea, and short enough to stay one.
constexpr double FastestCrossing = 6;
constexpr double SlowestCrossing = 15;

/// What is wrong with the element as it stands, in a sentence; empty when nothing is.
std::string FaultOf(const LevelElement& element);
/// The same for a flawless crossing that took those seconds; none means that it never got past the end.
std::string FaultOfCrossing(std::optional<double> seconds);

} // namespace ElementRules

/// Times a runner over one element, from passing its origin to passing its end, both measured along its axis. The
/// element may go once the clock is made.
class CrossingClock
{
public:
    explicit CrossingClock(const LevelElement& element);

    /// Call it every step with the runner's place in the world and the game time.
    void Follow(Engine::Vec3 runner, double now);
    /// Seconds from entry to exit, once the runner is out.
    std::optional<double> Seconds() const;
    /// What is wrong with the crossing, if it was a flawless one.
    std::string Fault() const { return ElementRules::FaultOfCrossing(Seconds()); }

private:
    Engine::Mat4 _toElement;
    float _length;
    std::optional<double> _entered;
    std::optional<double> _left;
};

} // namespace Tamberlo
