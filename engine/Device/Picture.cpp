#include "engine/Device/Picture.h"

#include "engine/Device/Surface.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Engine
{

Picture::Picture(int width, int height) : width(width), height(height), pixels(static_cast<std::size_t>(width * height))
{
}

Picture Picture::FromSvg(std::string_view svg, int width, int height)
{
    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (!source)
        throw std::runtime_error("The SVG is empty");
    const Surface surface(IMG_LoadSizedSVG_RW(source, width, height));
    SDL_RWclose(source);
    if (!surface)
        throw std::runtime_error(fmt::format("The SVG cannot be drawn: {}", SDL_GetError()));
    return ToPicture(*surface);
}

void Picture::FlipRows()
{
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(&At(0, y), &At(0, y) + width, &At(0, height - 1 - y));
}

void Picture::WritePng(const std::filesystem::path& file) const
{
    const Surface surface = ViewAsSurface(*this);
    if (!surface || IMG_SavePNG(surface.get(), file.string().c_str()) != 0)
        throw std::runtime_error(fmt::format("Cannot write {}: {}", file.string(), SDL_GetError()));
}

} // namespace Engine
