/*
 * Keeps a share of the world's pixels that falls a step after frames run long for a while and
 * climbs back after a longer or shorter spell within budget, as set. The world's size is worked
 * out from that share on demand.
 */
#include "engine/Render/Resolution.h"

#include "engine/Core/Fields.h"

#include <algorithm>
#include <cmath>

namespace Engine
{
namespace
{

/// Seconds over which the average frame time follows a change.
constexpr float AverageSeconds = 0.25f;

float PixelsOf(glm::ivec2 size)
{
    return static_cast<float>(size.x) * static_cast<float>(size.y);
}

} // namespace

void ResolutionSettings::Describe(Fields& fields)
{
    fields("mostPixels", mostPixels)("leastPixels", leastPixels)("frameBudget", frameBudget);
    fields("lowerAfter", lowerAfter)("raiseAfter", raiseAfter)("step", step);
    fields.Require("mostPixels", mostPixels >= 1, "must be a pixel or more");
    fields.Require("leastPixels", leastPixels >= 1, "must be a pixel or more");
    fields.Require("frameBudget", frameBudget > 0, "must be positive");
    // At 1 a step would change nothing; at 0 the share would drop to nought and never recover.
    fields.Require("step", step > 0 && step < 1, "must lie between 0 and 1");
}

glm::ivec2 Resolution::WorldSize(glm::ivec2 window) const
{
    const float pixels = PixelsOf(window);
    if (pixels <= 0)
        return window;
    const float most = std::min(pixels, settings.mostPixels);
    // The root turns a ratio of pixels into one of sides: 500,000 wanted of 2000 by 1000 gives a
    // scale of 0.5, so 1000 by 500.
    const float wanted = std::max(most * _share, std::min(most, settings.leastPixels));
    const float scale = std::sqrt(wanted / pixels);
    return glm::clamp(glm::ivec2(glm::round(Vec2(window) * scale)), glm::ivec2(1), window);
}

void Resolution::Observe(float seconds, glm::ivec2 window)
{
    // Longer frames weigh more: one of 0.025 seconds moves the average a tenth of the way.
    _average += (seconds - _average) * std::min(seconds / AverageSeconds, 1.f);
    const bool isLong = _average > settings.frameBudget;
    (isLong ? _longFor : _withinFor) += seconds;
    (isLong ? _withinFor : _longFor) = 0;

    const float most = std::min(PixelsOf(window), settings.mostPixels);
    // With the default limits the floor equals `most`, so the share stays at 1.
    const bool canLower = most * _share > std::min(most, settings.leastPixels);
    if (_longFor >= settings.lowerAfter && canLower)
    {
        _share *= settings.step;
        _longFor = 0;
    }
    else if (_withinFor >= settings.raiseAfter && _share < 1)
    {
        _share = std::min(_share / settings.step, 1.f);
        _withinFor = 0;
    }
}

} // namespace Engine
