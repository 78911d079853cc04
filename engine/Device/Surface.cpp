#include "engine/Device/Surface.h"

#include <stdexcept>

namespace Engine
{

Surface ViewAsSurface(const Picture& picture)
{
    auto* pixels = const_cast<Pixel*>(picture.pixels.data());
    const int pitch = picture.width * static_cast<int>(sizeof(Pixel));
    return Surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, picture.width, picture.height, 32, pitch, SDL_PIXELFORMAT_RGBA32));
}

Picture ToPicture(SDL_Surface& surface)
{
    // Turned straight into the picture's layout, which spares a large sprite a third copy of itself.
    Picture picture(surface.w, surface.h);
    const int pitch = picture.width * static_cast<int>(sizeof(Pixel));
    if (!picture.pixels.empty() &&
        SDL_ConvertPixels(surface.w, surface.h, surface.format->format, surface.pixels, surface.pitch,
                          SDL_PIXELFORMAT_RGBA32, picture.pixels.data(), pitch) != 0)
        throw std::runtime_error(SDL_GetError());
    return picture;
}

} // namespace Engine
