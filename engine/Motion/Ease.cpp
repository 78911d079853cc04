/*
 * Maps linear progress to an eased share, settling the ends first so that no formula can miss 0 or
 * 1.
 */
#include "engine/Motion/Ease.h"

#include "engine/Core/MathTypes.h"

namespace Engine
{

float Evaluate(Ease ease, float time)
{
    if (time <= 0 || time >= 1)
        return time <= 0 ? 0 : 1;
    const float left = 1 - time;
    switch (ease)
    {
    case Ease::Linear:
        break;
    case Ease::InQuad:
        return time * time;
    case Ease::OutQuad:
        return 1 - left * left;
    case Ease::InOutSine:
        return (1 - std::cos(Pi * time)) / 2;
    case Ease::InOutQuart:
        return time < 0.5f ? 8 * std::pow(time, 4.0f) : 1 - 8 * std::pow(left, 4.0f);
    case Ease::OutBack:
        // Runs past the end and comes back: time 0.5 gives 1 - 0.25 * (1.35 - 1.7), which is
        // 1.0875.
        return 1 - left * left * (2.7f * left - 1.7f);
    case Ease::OutElastic:
        return 1 - std::exp2(-10 * time) * std::cos(time * Pi * 20 / 3);
    }
    return time;
}

} // namespace Engine
