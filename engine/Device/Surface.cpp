#include "engine/Device/Surface.h"

#include <cstring>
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
    const Surface rgba(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba)
        throw std::runtime_error(SDL_GetError());

    Picture picture(rgba->w, rgba->h);
    for (int y = 0; y < picture.height && picture.width > 0; ++y)
    {
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + std::ptrdiff_t{y} * rgba->pitch;
        std::memcpy(&picture.At(0, y), row, sizeof(Pixel) * static_cast<std::size_t>(picture.width));
    }
    return picture;
}

} // namespace Engine
