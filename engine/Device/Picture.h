#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine
{

/// sRGB, with alpha that is not premultiplied.
struct Pixel
{
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

/// Pixels in memory, row by row from the top.
struct Picture
{
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Picture() = default;
    /// A transparent picture.
    Picture(int width, int height);

    /// Draws SVG text as large as fits the size at its own proportions; a side of 0 is unbounded, and with both 0 it
    /// keeps its own size. Throws when the text is not SVG.
    static Picture FromSvg(std::string_view svg, int width, int height);
    /// The size at which `FromSvg` draws the text when it is given none, mostly without drawing it. Throws likewise.
    static std::pair<int, int> SizeOfSvg(std::string_view svg);

    /// Where the pixel at x and y lies in `pixels`.
    std::size_t Index(int x, int y) const
    {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
    }
    Pixel& At(int x, int y) { return pixels[Index(x, y)]; }
    const Pixel& At(int x, int y) const { return pixels[Index(x, y)]; }

    /// Turns it upside down: GL's rows run from the bottom.
    void FlipRows();

    /// Throws when the file cannot be written.
    void WritePng(const std::filesystem::path& file) const;
};

} // namespace Engine
