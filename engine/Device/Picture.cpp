#include "engine/Device/Picture.h"

#include "engine/Device/Surface.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <stdexcept>

namespace Engine
{
namespace
{

/// The value of an attribute of the tag, as written, which runs up to its closing bracket.
std::optional<std::string_view> AttributeOf(std::string_view tag, std::string_view name)
{
    for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1))
    {
        const std::size_t equals = tag.find_first_not_of(" \t\r\n", at + name.size());
        const bool isWhole = at > 0 && std::string_view(" \t\r\n").find(tag[at - 1]) != std::string_view::npos;
        if (!isWhole || equals == std::string_view::npos || tag[equals] != '=')
            continue;
        const std::size_t open = tag.find_first_not_of(" \t\r\n", equals + 1);
        if (open == std::string_view::npos || (tag[open] != '"' && tag[open] != '\''))
            return std::nullopt;
        const std::size_t close = tag.find(tag[open], open + 1);
        if (close == std::string_view::npos)
            return std::nullopt;
        return tag.substr(open + 1, close - open - 1);
    }
    return std::nullopt;
}

/// The tag's length in pixels, as a number with no unit or "px"; none for any other.
std::optional<float> PixelsOf(std::string_view tag, std::string_view name)
{
    const std::optional<std::string_view> length = AttributeOf(tag, name);
    if (!length)
        return std::nullopt;
    const std::string text(*length);
    char* end = nullptr;
    const float pixels = std::strtof(text.c_str(), &end);
    const std::string_view unit(end, static_cast<std::size_t>(text.c_str() + text.size() - end));
    if (end == text.c_str() || !(unit.empty() || unit == "px") || !(pixels > 0))
        return std::nullopt;
    return pixels;
}

} // namespace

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

std::pair<int, int> Picture::SizeOfSvg(std::string_view svg)
{
    // Drawing a picture only to measure it would take most of the time that it takes to load one.
    const std::size_t start = svg.find("<svg");
    const std::size_t end = svg.find('>', start);
    // The drawing library keeps a little memory for good when it fails to read a document.
    if (start == std::string_view::npos || end == std::string_view::npos)
        throw std::runtime_error("The SVG has no whole root element");
    const std::string_view tag = svg.substr(start, end - start);
    const std::optional<float> width = PixelsOf(tag, "width"), height = PixelsOf(tag, "height");
    if (width && height)
        return {static_cast<int>(std::ceil(*width)), static_cast<int>(std::ceil(*height))};
    const Picture drawn = FromSvg(svg, 0, 0);
    return {drawn.width, drawn.height};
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
