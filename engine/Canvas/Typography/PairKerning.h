#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace Engine
{

/// The pairs of glyphs that a font's positioning table kerns, read straight from the font's file, so that every build
/// kerns alike whatever its text library can shape.
class PairKerning
{
public:
    /// Reads the pair adjustments of the lookups under the "kern" feature. A font without them, or a table that does
    /// not hold together, kerns nothing.
    explicit PairKerning(std::string_view file);

    /// Ems to add to the advance of the glyph `left` when the glyph `right` follows it.
    float Between(std::uint16_t left, std::uint16_t right) const;

private:
    /// One table of pairs: where it starts in the file, and the lookup that it belongs to.
    struct Subtable
    {
        std::uint32_t at = 0;
        std::uint16_t lookup = 0;
    };

    std::int16_t AdvanceIn(const Subtable& subtable, std::uint16_t left, std::uint16_t right, bool& matched) const;

    std::string_view _file;
    std::vector<Subtable> _subtables;
    float _unitsPerEm = 1000;
};

} // namespace Engine
