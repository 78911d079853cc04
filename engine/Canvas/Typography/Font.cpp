#include "engine/Canvas/Typography/Font.h"

#include "engine/Assets/Assets.h"
#include "engine/Canvas/Typography/DistanceField.h"
#include "engine/Canvas/Typography/Utf8.h"
#include "engine/Device/Surface.h"

#include <SDL_ttf.h>
#include <fmt/format.h>

namespace Engine
{
namespace
{

/// Letters are drawn twice as large as their distance fields.
constexpr int EmPixels = 2 * Font::FieldPixels;
/// Kerning is measured on a face this large, so that rounding to its pixels stays far below what the eye sees.
constexpr int KerningEmPixels = 2048;
/// Stands on both sides of a measured pair, so that ink reaching past a letter's advance does not count. Nothing in
/// the font kerns against it.
constexpr std::string_view KerningFence = "|";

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

TTF_Font* OpenFace(const std::string& contents, int pixels)
{
    TTF_Font* font = TTF_OpenFontRW(SDL_RWFromConstMem(contents.data(), static_cast<int>(contents.size())), 1, pixels);
    if (font)
        TTF_SetFontHinting(font, TTF_HINTING_NONE);
    return font;
}

int WidthOf(TTF_Font* font, const std::string& text)
{
    int width = 0;
    TTF_SizeUTF8(font, text.c_str(), &width, nullptr);
    return width;
}

/// The part of a picture that holds all its ink.
Picture Trimmed(const Picture& picture)
{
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
    explicit Face(std::string fileContents) : contents(std::move(fileContents))
    {
        TTF_Init();
        font = OpenFace(contents, EmPixels);
        kerningFont = OpenFace(contents, KerningEmPixels);
    }
    ~Face()
    {
        TTF_CloseFont(kerningFont);
        TTF_CloseFont(font);
        TTF_Quit();
    }

    /// Pixels of `kerningFont`: the text between two fences is shaped with the font's kerning, so what its width
    /// lacks of its letters' own widths is what the pair closes up.
    int FencedWidth(std::u32string_view letters) const
    {
        std::string text(KerningFence);
        for (const char32_t letter : letters)
            AppendLetter(text, letter);
        return WidthOf(kerningFont, text.append(KerningFence));
    }

    /// The font reads from these for as long as it is open.
    std::string contents;
    TTF_Font* font = nullptr;
    TTF_Font* kerningFont = nullptr;
};

std::unique_ptr<Font> Font::Load(Assets& assets, const std::string& path)
{
    return std::make_unique<Font>(assets.ReadFile(path, Extension), path);
}

Font::Font(std::string fileContents, const std::string& path) : _face(std::make_unique<Face>(std::move(fileContents)))
{
    if (!_face->font || !_face->kerningFont)
        throw ContentError(fmt::format("{}{}: {}", path, Extension, TTF_GetError()));
    _capHeight = float(MetricsOf(_face->font, 'H').top) / EmPixels;
}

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
    const auto [entry, isNew] = _kernings.try_emplace(std::uint64_t(left) << 32 | right);
    if (isNew)
    {
        const int together = _face->FencedWidth(std::u32string{left, right});
        const int apart = _face->FencedWidth(std::u32string{left}) + _face->FencedWidth(std::u32string{right}) -
                          _face->FencedWidth(std::u32string{});
        entry->second = float(together - apart) / KerningEmPixels;
    }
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
    const Vec2 topLeft =
        Vec2(metrics.left, metrics.top) / float(EmPixels) + Vec2(-FieldReach, FieldReach) / float(FieldPixels);
    const Vec2 size = Vec2(glyph.field.width, glyph.field.height) / float(FieldPixels);
    glyph.bounds = {topLeft - Vec2(0, size.y), topLeft + Vec2(size.x, 0)};
    return glyph;
}

} // namespace Engine
