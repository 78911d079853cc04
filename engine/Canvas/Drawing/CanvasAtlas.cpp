#include "engine/Canvas/Drawing/CanvasAtlas.h"

#include "engine/Canvas/Graphics/Sprite.h"
#include "engine/Canvas/Typography/Font.h"

#include <algorithm>
#include <cmath>

namespace Engine
{
namespace
{

constexpr int FirstSide = 2048;
constexpr int LargestSide = 4096;
constexpr float SmallestSprite = 32;
/// With their borders, two of these fit side by side.
constexpr int LargestSprite = FirstSide / 2 - 2;
/// Sprites come in a few sizes to each doubling: enough that none is shrunk far, which would make its edges ragged,
/// and few enough that resizing the window does not draw each anew every frame.
constexpr float SizesPerDoubling = 3;
constexpr int BandRows = 64;

int RoundUpSize(float pixels)
{
    const float doublings = std::log2(std::clamp<float>(pixels, SmallestSprite, LargestSprite));
    const float size = std::exp2(std::ceil(doublings * SizesPerDoubling) / SizesPerDoubling);
    return std::min(static_cast<int>(std::lround(size)), LargestSprite);
}

/// Those of its picture at its own proportions, with the longer side `size`.
int PixelsOf(const Sprite& sprite, int size)
{
    const float longer = std::max(sprite.size.x, sprite.size.y);
    const float share = longer > 0 ? sprite.size.x * sprite.size.y / (longer * longer) : 1;
    return static_cast<int>(float(size * size) * share);
}

/// Writes `count` pixels as the texture holds them, with their colours multiplied by their alpha.
void Premultiply(const Pixel* pixels, int count, std::uint8_t* bytes)
{
    // The large sprites of a screen are millions of pixels, which a phone's browser draws in the frame that shows them.
    const auto times = [](unsigned channel, unsigned alpha)
    { return static_cast<std::uint8_t>((channel * alpha + 127) / 255); };
    for (const Pixel* end = pixels + count; pixels != end; ++pixels, bytes += 4)
    {
        const unsigned alpha = pixels->a;
        if (alpha == 0)
            continue;
        bytes[0] = times(pixels->r, alpha);
        bytes[1] = times(pixels->g, alpha);
        bytes[2] = times(pixels->b, alpha);
        bytes[3] = static_cast<std::uint8_t>(alpha);
    }
}

/// What a letter that has no place yet is drawn with: nothing.
const CanvasAtlas::Glyph UnplacedGlyph{};

} // namespace

CanvasAtlas::CanvasAtlas(SpriteDrawer drawSprite)
    : _drawSprite(std::move(drawSprite)), _texture(glm::ivec2(FirstSide)), _packer(FirstSide)
{
}

// Once there is no room, something new is not drawn for nothing: it waits for the atlas to be cleared or grown.

const CanvasAtlas::Glyph& CanvasAtlas::Find(const Font& font, char32_t letter)
{
    const auto known = _glyphs.find({&font, letter});
    if (known != _glyphs.end() || _full)
        return known != _glyphs.end() ? known->second : UnplacedGlyph;
    if (_lettersLeft == 0)
    {
        ++_waiting;
        return UnplacedGlyph;
    }
    ++_drawn;
    --_lettersLeft;
    const Font::Glyph glyph = font.Draw(letter);
    return _glyphs.try_emplace({&font, letter}, Glyph{.place = Add(glyph.field), .bounds = glyph.bounds}).first->second;
}

const Area& CanvasAtlas::Find(const Sprite& sprite, float pixels)
{
    static const Area Unplaced{};
    const int size = sprite.largest > 0 ? std::min(RoundUpSize(pixels), sprite.largest) : RoundUpSize(pixels);
    const auto known = _sprites.find({&sprite, size});
    if (known != _sprites.end() || _full)
        return known != _sprites.end() ? known->second : Unplaced;
    const int cost = PixelsOf(sprite, size);
    if (sprite.mesh ? _meshesLeft == 0 : cost > _pixelsLeft && _pixelsLeft < PixelsEachFrame)
    {
        ++_waiting;
        return Unplaced;
    }
    ++_drawn;
    _meshesLeft -= sprite.mesh ? 1 : 0;
    _pixelsLeft -= sprite.mesh ? 0 : std::min(cost, _pixelsLeft);
    return _sprites.try_emplace({&sprite, size}, Add(_drawSprite(sprite, size))).first->second;
}

bool CanvasAtlas::HasLetter(const Font& font, char32_t letter)
{
    return &Find(font, letter) != &UnplacedGlyph;
}

bool CanvasAtlas::Prepare(const Font& font, char32_t letter)
{
    if (_lettersLeft == 0)
        return false;
    Find(font, letter);
    return true;
}

void CanvasAtlas::NextFrame()
{
    _meshesLeft = MeshesEachFrame;
    _pixelsLeft = PixelsEachFrame;
    _lettersLeft = LettersEachFrame;
    _drawn = 0;
    _waiting = 0;
}

void CanvasAtlas::Clear()
{
    // What the frame drew before is gone, and what it still shows is drawn again.
    _pixelsLeft = PixelsEachFrame;
    _packer = SkylinePacker(_texture.Size().x);
    _glyphs.clear();
    _sprites.clear();
    _full = false;
}

bool CanvasAtlas::Grow()
{
    if (_texture.Size().x >= LargestSide)
        return false;
    _texture = Texture(_texture.Size() * 2);
    Clear();
    return true;
}

Area CanvasAtlas::Add(const Picture& picture)
{
    if (picture.pixels.empty())
        return {};

    // A clear border keeps filtering from reading the neighbours.
    const glm::ivec2 size(picture.width + 2, picture.height + 2);
    const std::optional<glm::ivec2> corner = _packer.Place(size);
    if (!corner)
    {
        _full = true;
        return {};
    }

    // Rows go up a band at a time, so that a large picture needs no second copy of itself.
    std::vector<std::uint8_t> bytes;
    for (int first = 0; first < size.y; first += BandRows)
    {
        const int rows = std::min(BandRows, size.y - first);
        bytes.assign(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(rows) * 4, 0);
        for (int row = std::max(first, 1); row < std::min(first + rows, size.y - 1); ++row)
            Premultiply(&picture.At(0, picture.height - row), picture.width,
                        &bytes[static_cast<std::size_t>((row - first) * size.x + 1) * 4]);
        _texture.Upload(*corner + glm::ivec2(0, first), {size.x, rows}, bytes);
    }
    return Area{*corner, *corner + size}.Grown(-1);
}

} // namespace Engine
