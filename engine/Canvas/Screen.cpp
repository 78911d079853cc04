#include "engine/Canvas/Screen.h"

#include "engine/Device/Window.h"

namespace Engine
{

Screen Screen::Of(const Window& window)
{
    const SafeArea safe = window.GetSafeArea();
    return {.size = window.PixelSize(), .safeArea = {safe.min, safe.max}};
}

} // namespace Engine
