/*
 * Turns a text into symbols with advances in ems, breaks them into lines and places them in a box.
 * SetText comes first, as the other steps work on its symbols. Measure and Arrange both rebuild
 * the lines, so the line count is that of the later call, while only Arrange sets positions, the
 * fitted size and the overflow.
 */
#include "engine/Canvas/Typography/TextLayout.h"

#include "engine/Canvas/Typography/Font.h"
#include "engine/Canvas/Typography/Utf8.h"

#include <algorithm>

namespace Engine
{
namespace
{

/// Ems added to each letter and each space, which would otherwise drown in the outlines.
constexpr float Tracking = 0.012f;
constexpr float WordTracking = 0.07f;
constexpr float ShrinkStep = 0.96f;
/// Canvas units by which rounding may make a text wider than the box that was measured for it.
constexpr float Tolerance = 0.01f;

// Cuts a tag off the front of `text` and returns its name, a view into the same bytes. Without a
// complete tag the text is left alone, and its "<" is then read as a letter.
std::optional<std::string_view> TakeSpriteTag(std::string_view& text)
{
    constexpr std::string_view Opening = "<sprite name=\"";
    constexpr std::string_view Closing = "\">";
    const std::size_t end = text.starts_with(Opening) ? text.find(Closing, Opening.size()) : text.npos;
    if (end == text.npos)
        return std::nullopt;
    const std::string_view name = text.substr(Opening.size(), end - Opening.size());
    text.remove_prefix(end + Closing.size());
    return name;
}

} // namespace

void TextLayout::SetText(std::string_view text, const Font& font)
{
    _symbols.clear();
    _spriteNames.clear();
    _capHeight = font.CapHeight();
    while (!text.empty())
    {
        if (const auto name = TakeSpriteTag(text))
        {
            // The index is taken before the name is added. The letter stays 0, which also keeps
            // the sprite out of kerning.
            _symbols.push_back({.sprite = static_cast<int>(_spriteNames.size()), .advance = SpriteWidth});
            _spriteNames.emplace_back(*name);
            continue;
        }
        const char32_t letter = TakeLetter(text);
        const float tracking = letter == ' ' ? WordTracking : Tracking;
        // Kerning closes up a pair of letters within a word; the spaces' own tracking sets the gaps between words.
        if (letter > ' ' && !_symbols.empty() && _symbols.back().letter > ' ')
            _symbols.back().advance += font.Kerning(_symbols.back().letter, letter);
        _symbols.push_back({.letter = letter, .advance = letter < ' ' ? 0 : font.Advance(letter) + tracking});
    }
}

float TextLayout::BreakLines(float width)
{
    _lines.clear();
    float longest = 0;
    Line line;
    Line upToLastSpace;
    const auto finish = [&](Line finished, float widthLeft)
    {
        _lines.push_back(finished);
        longest = std::max(longest, finished.width);
        // Skips the space or newline that ended the line, so it belongs to no line and adds no
        // width.
        line = {.first = finished.end + 1, .width = widthLeft};
    };

    for (std::size_t i = 0; i < _symbols.size(); ++i)
    {
        const Symbol& symbol = _symbols[i];
        line.end = i;
        if (symbol.letter == '\n')
        {
            finish(line, 0);
            continue;
        }
        // A line breaks at its last space, and a word with no space before it runs over instead.
        // At width 5 with advances of 1, "aa bbb" breaks on the third b: the first line is 2 wide,
        // and 5 - 2 - 1 = 2 carries over.
        if (symbol.letter == ' ')
            upToLastSpace = line;
        else if (line.width + symbol.advance > width && upToLastSpace.end > line.first)
            finish(upToLastSpace, line.width - upToLastSpace.width - _symbols[upToLastSpace.end].advance);
        line.width += symbol.advance;
    }
    // Even an empty text gets one line here, so Arrange can subtract 1 from the count.
    line.end = _symbols.size();
    finish(line, 0);
    return longest;
}

Vec2 TextLayout::Measure(const TextFormat& format, float width)
{
    const float longest = BreakLines(format.wrap ? (width + Tolerance) / format.size : INFINITY);
    return Vec2(longest, float(_lines.size()) * LineHeight) * format.size;
}

void TextLayout::Arrange(const TextFormat& format, Vec2 box)
{
    // The room above the first line's capitals and below the last baseline may reach out of the box.
    const auto fitsAt = [&](float size)
    {
        const float longest = BreakLines(format.wrap ? (box.x + Tolerance) / size : INFINITY);
        const float height = float(_lines.size() - 1) * LineHeight + 1;
        return longest * size <= box.x + Tolerance && height * size <= box.y + Tolerance;
    };
    // The floor of 1 keeps the size above zero, so the shrinking comes to an end.
    const float smallest = std::max(format.minSize, 1.f);
    float size = format.size;
    // Goes from 40 to 38.4, 36.864 and so on. Each try breaks the lines again, since a smaller
    // size fits more ems across, and the last try leaves the lines that are placed below.
    while ((_overflows = !fitsAt(size)) && size > smallest)
        size = std::max(size * ShrinkStep, smallest);
    _fittedSize = size;

    const float height = float(_lines.size()) * LineHeight * size;
    const float top = (box.y - height) * format.align.y + height;
    // Centres the capitals in their line: with a cap height of 0.7 the baseline is 0.96 ems below
    // the top, leaving 0.26 above the capitals and below the baseline.
    float baseline = top - (LineHeight + _capHeight) / 2 * size;
    for (const Line& line : _lines)
    {
        float x = (box.x - line.width * size) * format.align.x;
        for (std::size_t i = line.first; i < line.end; ++i)
        {
            _symbols[i].position = {x, baseline};
            x += _symbols[i].advance * size;
        }
        baseline -= LineHeight * size;
    }
}

} // namespace Engine
