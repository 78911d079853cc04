#pragma once

#include "engine/Core/MathTypes.h"
#include "engine/Device/Subsystem.h"

#include <memory>
#include <string>
#include <string_view>

struct SDL_Window;

namespace Engine
{

struct WindowSettings
{
    std::string title;
    /// Points; a dense display gives more pixels than that.
    glm::ivec2 size{1280, 720};
    /// Above 0, the window opens in the shape of `size` but as big as this share of the display's usable area allows,
    /// so that it suits a large screen as well as a small one.
    float displayShare = 0;
    /// Points below which the player cannot shrink either side.
    int smallestSide = 320;
    /// A hidden window needs no display, has exactly `size` pixels and never waits for a refresh.
    bool hidden = false;
    /// Pixels in a point of a hidden window, which thus stands for a dense screen of `size` pixels.
    float hiddenDensity = 1;
};

/// The part of the window that no notch or rounded corner covers, in pixels from its bottom left corner.
struct SafeArea
{
    Vec2 min{0};
    Vec2 max{0};
};

/// A resizable window whose OpenGL ES 3.0 context is current from its construction. Its own framebuffer has neither
/// depth nor multisampling. Whatever holds GL objects must be destroyed before it.
class Window
{
public:
    /// Throws, with a message meant for the player, when there is no display or no OpenGL ES 3.0.
    explicit Window(const WindowSettings& settings = {});

    glm::ivec2 PixelSize() const;
    glm::ivec2 PointSize() const;
    SafeArea GetSafeArea() const;

    void SetIcon(std::string_view svg);

    /// Shows what has been drawn.
    void Swap();
    /// Waits until all that was asked for has been drawn, to time a frame that is never shown.
    void FinishDrawing();

private:
    Subsystem _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    float _hiddenDensity = 1;
};

} // namespace Engine
