#pragma once

#include "engine/Canvas/Area.h"
#include "engine/Device/Picture.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

namespace Engine
{

class Assets;

/// A TrueType font. Its measures are in ems, and need no window.
class Font
{
public:
    static constexpr std::string_view Extension = ".ttf";
    /// Of a glyph's distance field: the pixels in an em, and how far it reaches beyond the letter, which is the most
    /// that an outline can be wide.
    static constexpr int FieldPixels = 64;
    static constexpr int FieldReach = 12;

    struct Glyph
    {
        /// Empty for a letter without ink.
        Picture field;
        /// Where the field lies, from the left end of the baseline.
        Area bounds;
    };

    static std::unique_ptr<Font> Load(Assets& assets, const std::string& path);

    Font(std::string fileContents, const std::string& path);
    ~Font();

    float Advance(char32_t letter) const;
    /// Ems to add to the advance of `left` when `right` follows it; negative where the pair closes up.
    float Kerning(char32_t left, char32_t right) const;
    float CapHeight() const { return _capHeight; }
    Glyph Draw(char32_t letter) const;

private:
    struct Face;

    std::unique_ptr<Face> _face;
    float _capHeight = 0;
    mutable std::unordered_map<char32_t, float> _advances;
    mutable std::unordered_map<std::uint64_t, float> _kernings;
};

} // namespace Engine
