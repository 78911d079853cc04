#pragma once

#include "engine/Canvas/Area.h"

namespace Engine
{

class Window;

/// What canvases are laid out for, in pixels.
struct Screen
{
    Vec2 size{1280, 720};
    /// What no notch covers.
    Area safeArea{Vec2(0), size};
    /// Pixels in a point, whose size a device keeps about the same to the eye whatever its screen.
    float density = 1;

    static Screen Of(const Window& window);

    bool IsUpright() const { return size.y > size.x; }
    bool operator==(const Screen&) const = default;
};

} // namespace Engine
