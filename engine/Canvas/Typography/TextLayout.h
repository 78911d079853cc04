#pragma once

#include "engine/Core/MathTypes.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

class Font;

struct TextFormat
{
    /// Of an em, in canvas units. A text that would not fit shrinks, but never below `minSize`.
    float size = 40;
    float minSize = 40;
    bool wrap = false;
    /// Where the lines sit in their box, from (0, 0) at the bottom left to (1, 1).
    Vec2 align{0.5f};

    bool operator==(const TextFormat&) const = default;
};

/// Breaks a text into lines and places its letters. `<sprite name="coins">` stands for a picture in the line.
class TextLayout
{
public:
    /// Ems.
    static constexpr float LineHeight = 1.22f;
    static constexpr float SpriteWidth = 1.3f;

    struct Symbol
    {
        /// 0 for a sprite, whose name is `SpriteNames()[sprite]`.
        char32_t letter = 0;
        int sprite = -1;
        /// Ems.
        float advance = 0;
        /// The left end of its baseline, from the box's bottom left corner.
        Vec2 position{0};
    };

    /// Bytes that are not UTF-8 show as question marks.
    void SetText(std::string_view text, const Font& font);

    /// The size that the text would like, unshrunk, when its lines may be `width` long.
    Vec2 Measure(const TextFormat& format, float width);
    void Arrange(const TextFormat& format, Vec2 box);

    std::span<const Symbol> Symbols() const { return _symbols; }
    std::span<const std::string> SpriteNames() const { return _spriteNames; }
    float FittedSize() const { return _fittedSize; }
    int LineCount() const { return static_cast<int>(_lines.size()); }
    /// Whether it is larger than its box even at the smallest size.
    bool Overflows() const { return _overflows; }

private:
    struct Line
    {
        std::size_t first = 0;
        std::size_t end = 0;
        float width = 0;
    };

    /// Returns the width of the longest line. Both are in ems.
    float BreakLines(float width);

    std::vector<Symbol> _symbols;
    std::vector<std::string> _spriteNames;
    std::vector<Line> _lines;
    float _capHeight = 0;
    float _fittedSize = 0;
    bool _overflows = false;
};

} // namespace Engine
