#include "engine/Device/Window.h"

#include "engine/Device/Platform.h"
#include "engine/Device/Surface.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace Engine
{
namespace
{

constexpr int IconSize = 128;
#ifdef __GLIBC__
/// Free memory at the top of the heap beyond which it goes back to the system.
constexpr int TrimBytes = 128 * 1024;
#endif

/// Sets the hints that SDL reads as its video starts, and names that subsystem.
std::uint32_t PrepareVideo(const WindowSettings& settings)
{
    if (settings.hidden)
    {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        // Nobody reads a hidden window's events, so an interrupt turned into one would never end the program.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // A finger and the mouse are told apart, so neither may pose as the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    return SDL_INIT_VIDEO;
}

void AskForGles3()
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    // Smoothing marks the pixels it must work on in depth.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
}

glm::ivec2 OpeningSize(const WindowSettings& settings)
{
    SDL_Rect usable{};
    if (settings.hidden || settings.displayShare <= 0 || SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 ||
        usable.h <= 0)
        return settings.size;
    const Vec2 shape(settings.size);
    const float scale = settings.displayShare *
                        std::min(static_cast<float>(usable.w) / shape.x, static_cast<float>(usable.h) / shape.y);
    return glm::max(glm::ivec2(glm::round(shape * scale)), glm::ivec2(settings.smallestSide));
}

} // namespace

Window::Window(const WindowSettings& settings)
    : _video(PrepareVideo(settings)),
      _window(nullptr, SDL_DestroyWindow),
      _context(nullptr, SDL_GL_DeleteContext),
      _hiddenDensity(settings.hidden ? std::max(settings.hiddenDensity, 1.f) : 1)
{
    if (!_video.IsRunning())
        throw std::runtime_error(fmt::format("There is no display to open a window on ({}).", SDL_GetError()));

    AskForGles3();
    const Uint32 flags = settings.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    const glm::ivec2 size = OpeningSize(settings);
    _window.reset(SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                   size.y, flags | SDL_WINDOW_OPENGL));
    if (_window)
        _context.reset(SDL_GL_CreateContext(_window.get()));
    if (!_context)
        throw std::runtime_error(fmt::format(
            "This game needs OpenGL ES 3.0, which the graphics driver does not offer ({}).", SDL_GetError()));

#ifdef __GLIBC__
    // A driver that draws in software frees many short-lived buffers as it goes. Otherwise the heap would keep the room
    // they took for good, which adds several megabytes to the game's peak of memory.
    mallopt(M_TRIM_THRESHOLD, TrimBytes);
#endif
    SDL_GL_SetSwapInterval(settings.hidden ? 0 : 1);
    if (!settings.hidden)
        SDL_SetWindowMinimumSize(_window.get(), settings.smallestSide, settings.smallestSide);
    // Nothing is ever typed, and an input method would swallow the movement keys.
    SDL_StopTextInput();
}

glm::ivec2 Window::PixelSize() const
{
    glm::ivec2 size{0};
    SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
    return size;
}

glm::ivec2 Window::PointSize() const
{
    glm::ivec2 size{0};
    SDL_GetWindowSize(_window.get(), &size.x, &size.y);
    return glm::ivec2(glm::round(Vec2(size) / _hiddenDensity));
}

SafeArea Window::GetSafeArea() const
{
    const ScreenInsets insets = GetScreenInsets();
    const Vec2 size = PixelSize();
    const Vec2 density = size / Vec2(glm::max(PointSize(), 1));
    return {Vec2(insets.left, insets.bottom) * density, size - Vec2(insets.right, insets.top) * density};
}

void Window::SetIcon(std::string_view svg)
{
    const Picture icon = Picture::FromSvg(svg, IconSize, IconSize);
    SDL_SetWindowIcon(_window.get(), ViewAsSurface(icon).get());
}

void Window::FinishDrawing()
{
    glFinish();
}

void Window::Swap()
{
    SDL_GL_SwapWindow(_window.get());
}

} // namespace Engine
