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

    static Screen Of(const Window& window);

    bool IsUpright() const { return size.y > size.x; }
    bool operator==(const Screen&) const = default;
};

} // namespace Engine
