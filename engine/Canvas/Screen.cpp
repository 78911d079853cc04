/*
 * Takes a window's size, safe area and density in pixels; a window without a height in points gets
 * a density of 1.
 */
#include "engine/Canvas/Screen.h"

#include "engine/Device/Window.h"

namespace Engine
{

Screen Screen::Of(const Window& window)
{
    const SafeArea safe = window.GetSafeArea();
    const glm::ivec2 pixels = window.PixelSize();
    const int points = window.PointSize().y;
    return {.size = pixels,
            .safeArea = {safe.min, safe.max},
            .density = points > 0 ? static_cast<float>(pixels.y) / static_cast<float>(points) : 1};
}

} // namespace Engine
