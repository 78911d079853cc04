/*
 * Opens a face from bytes in memory, then measures, kerns and draws its letters in ems. Advances
 * and kernings are worked out on first use and kept in maps that the const methods fill. Draw
 * keeps nothing: each call renders the letter, trims it and makes its field anew.
 */
#include "engine/Canvas/Typography/Font.h"

#include "engine/Assets/Assets.h"
#include "engine/Canvas/Typography/DistanceField.h"
#include "engine/Canvas/Typography/PairKerning.h"
#include "engine/Device/Surface.h"

#include <SDL_ttf.h>
#include <fmt/format.h>

namespace Engine
{
namespace
{

/// Letters are drawn twice as large as their distance fields.
constexpr int EmPixels = 2 * Font::FieldPixels;

// In pixels of a face opened at EmPixels, measured from the left end of the baseline with y up.
struct Metrics
{
    int left = 0;
    int right = 0;
    int bottom = 0;
    int top = 0;
    int advance = 0;
};

Metrics MetricsOf(TTF_Font* font, char32_t letter)
{
    Metrics metrics;
    TTF_GlyphMetrics32(font, letter, &metrics.left, &metrics.right, &metrics.bottom, &metrics.top, &metrics.advance);
    return metrics;
}

// The stream reads `contents` in place, so the string must outlive the font. The 1 lets the font
// close the stream. Returns null on failure, which Font's constructor turns into an exception.
TTF_Font* OpenFace(const std::string& contents, int pixels)
{
    TTF_Font* font = TTF_OpenFontRW(SDL_RWFromConstMem(contents.data(), static_cast<int>(contents.size())), 1, pixels);
    if (font)
        TTF_SetFontHinting(font, TTF_HINTING_NONE);
    return font;
}

/// The part of a picture that holds all its ink.
Picture Trimmed(const Picture& picture)
{
    // The bounds start inside out, so `max.x` is still 0 after the loop only if no pixel has ink.
    glm::ivec2 min(picture.width, picture.height);
    glm::ivec2 max(0);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (picture.At(x, y).a > 0)
            {
                min = glm::min(min, {x, y});
                max = glm::max(max, {x + 1, y + 1});
            }
    if (max.x == 0)
        return {};

    Picture trimmed(max.x - min.x, max.y - min.y);
    for (int y = 0; y < trimmed.height; ++y)
        std::copy_n(&picture.At(min.x, min.y + y), trimmed.width, &trimmed.At(0, y));
    return trimmed;
}

} // namespace

struct Font::Face
{
    explicit Face(std::string fileContents) : contents(std::move(fileContents)), pairs(contents)
    {
        // The library counts these calls, so each face pairs its own with one TTF_Quit.
        TTF_Init();
        font = OpenFace(contents, EmPixels);
    }
    ~Face()
    {
        TTF_CloseFont(font);
        TTF_Quit();
    }

    // The call returns the glyph's index in the font, or 0 if it has none, and the kerning tables
    // go by that index.
    std::uint16_t GlyphOf(char32_t letter) const { return std::uint16_t(TTF_GlyphIsProvided32(font, letter)); }

    /// The font and its pairs read from these for as long as it is open.
    std::string contents;
    // Must stay below `contents`: members are built in order, and this one reads the stored
    // string.
    PairKerning pairs;
    TTF_Font* font = nullptr;
};

std::unique_ptr<Font> Font::Load(Assets& assets, const std::string& path)
{
    return std::make_unique<Font>(assets.ReadFile(path, Extension), path);
}

Font::Font(std::string fileContents, const std::string& path) : _face(std::make_unique<Face>(std::move(fileContents)))
{
    if (!_face->font)
        throw ContentError(fmt::format("{}{}: {}", path, Extension, TTF_GetError()));
    _capHeight = float(MetricsOf(_face->font, 'H').top) / EmPixels;
}

// Defined here because deleting the face needs its complete type.
Font::~Font() = default;

float Font::Advance(char32_t letter) const
{
    const auto [entry, isNew] = _advances.try_emplace(letter);
    if (isNew)
        entry->second = float(MetricsOf(_face->font, letter).advance) / EmPixels;
    return entry->second;
}

float Font::Kerning(char32_t left, char32_t right) const
{
    // The left letter fills the upper half of the key, so a pair and its reverse are kept apart.
    const auto [entry, isNew] = _kernings.try_emplace(std::uint64_t(left) << 32 | right);
    if (isNew)
        entry->second = _face->pairs.Between(_face->GlyphOf(left), _face->GlyphOf(right));
    return entry->second;
}

Font::Glyph Font::Draw(char32_t letter) const
{
    const Surface surface(TTF_RenderGlyph32_Blended(_face->font, letter, {255, 255, 255, 255}));
    const Picture ink = surface ? Trimmed(ToPicture(*surface)) : Picture();
    if (ink.pixels.empty())
        return {};

    Glyph glyph{.field = ToDistanceField(ink, FieldReach)};
    const Metrics metrics = MetricsOf(_face->font, letter);
    // The field begins FieldReach pixels left of and above the ink. With left 8 and top 96, that
    // is (0.0625, 0.75) plus (-0.1875, 0.1875), or (-0.125, 0.9375) ems.
    const Vec2 topLeft =
        Vec2(metrics.left, metrics.top) / float(EmPixels) + Vec2(-FieldReach, FieldReach) / float(FieldPixels);
    const Vec2 size = Vec2(glyph.field.width, glyph.field.height) / float(FieldPixels);
    glyph.bounds = {topLeft - Vec2(0, size.y), topLeft + Vec2(size.x, 0)};
    return glyph;
}

} // namespace Engine
