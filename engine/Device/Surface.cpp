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
    const int pitch = surface.w * static_cast<int>(sizeof(Pixel));
    if (surface.format->format == SDL_PIXELFORMAT_RGBA32 && surface.pitch == pitch)
    {
        // Copied as it stands, rather than over a picture first cleared for nothing.
        const auto* pixels = static_cast<const Pixel*>(surface.pixels);
        Picture picture;
        picture.width = surface.w;
        picture.height = surface.h;
        picture.pixels.assign(pixels, pixels + static_cast<std::ptrdiff_t>(surface.w) * surface.h);
        return picture;
    }
    // Turned straight into the picture's layout, which spares a large sprite a third copy of itself.
    Picture picture(surface.w, surface.h);
    if (!picture.pixels.empty() &&
        SDL_ConvertPixels(surface.w, surface.h, surface.format->format, surface.pixels, surface.pitch,
                          SDL_PIXELFORMAT_RGBA32, picture.pixels.data(), pitch) != 0)
        throw std::runtime_error(SDL_GetError());
    return picture;
}

} // namespace Engine
