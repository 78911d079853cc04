#pragma once

#include "engine/Core/MathTypes.h"

#include <string_view>

namespace Engine
{

class Fields;

/// `Settings/Resolution`: how finely the world is drawn. The interface is always drawn at the window's full density.
/// The defaults draw the world at the window's full size, whatever the frames take.
struct ResolutionSettings
{
    static constexpr std::string_view Path = "Settings/Resolution";

    /// Pixels of the world at most: a denser window has it drawn smaller and stretched.
    float mostPixels = 1e12f;
    /// Pixels below which frames that run long take it no further.
    float leastPixels = 1e12f;
    /// Seconds that a frame may take on average before the world is drawn smaller.
    float frameBudget = 0.02f;
    /// Seconds that frames must run long before it is drawn a step smaller, and within budget before a step larger.
    float lowerAfter = 0.5f;
    float raiseAfter = 4;
    /// Of the pixels, that one step keeps.
    float step = 0.8f;

    void Describe(Fields& fields);
};

/// Chooses the size at which the world is drawn: from the window's pixel count, and smaller while frames run long.
class Resolution
{
public:
    ResolutionSettings settings;

    /// The size of the world's picture for a window of that size, of the same proportions and never larger.
    glm::ivec2 WorldSize(glm::ivec2 window) const;
    /// After each frame that drew the world in a window of that size, with the seconds it came after the one before.
    void Observe(float seconds, glm::ivec2 window);
    /// Of the pixels that the window's size alone would give, now.
    float Share() const { return _share; }

private:
    float _share = 1;
    /// Seconds, taken by frames on average: a single slow frame is no trend.
    float _average = 0;
    float _longFor = 0;
    float _withinFor = 0;
};

} // namespace Engine
