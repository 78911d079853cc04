#pragma once

#include "engine/Device/Picture.h"

#include <SDL_surface.h>

#include <memory>

// For the engine's own sources only: this header shows SDL.
namespace Engine
{

struct SurfaceDeleter
{
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// A surface for SDL to read the picture through; it must not outlive the picture.
Surface ViewAsSurface(const Picture& picture);

/// Copies a surface of any pixel format.
Picture ToPicture(SDL_Surface& surface);

} // namespace Engine
