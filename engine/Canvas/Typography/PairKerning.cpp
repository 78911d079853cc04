/*
 * Looks up kerning in the big-endian OpenType tables of a font file. The constructor goes from the
 * "kern" features to their lookups and notes where each pair table starts; Between then asks those
 * tables about a pair and adds up one answer for each lookup. Only offsets are kept, so the file's
 * bytes must outlive the object.
 */
#include "engine/Canvas/Typography/PairKerning.h"

#include <algorithm>
#include <bit>

namespace Engine
{
namespace
{

constexpr std::uint16_t PairAdjustment = 2;
// A lookup of this type wraps tables of another type, reached by 32-bit offsets.
constexpr std::uint16_t Extension = 9;
/// Of a value record's format: the fields it holds, two bytes each, of which the horizontal advance is the third.
constexpr std::uint32_t XAdvance = 0x4;
// The horizontal and vertical placement, which come before the advance in a record.
constexpr std::uint32_t PlacementsBefore = 0x3;

/// Reads past the end of the file as zeros, which every count and offset below then treats as empty.
std::uint32_t U16(std::string_view file, std::uint64_t at)
{
    if (at + 2 > file.size())
        return 0;
    // The bytes go through an unsigned type, as a plain char from 0x80 up could turn negative and
    // spoil the sum. Bytes 0x01 and 0xF4 give 500.
    return std::uint32_t(std::uint8_t(file[at])) << 8 | std::uint8_t(file[at + 1]);
}

std::uint32_t U32(std::string_view file, std::uint64_t at)
{
    return U16(file, at) << 16 | U16(file, at + 2);
}

// The directory has a 12-byte header and then records of 16 bytes, with the table's offset 8 bytes
// into each. 0 can mean that the table is missing, since the header itself lies there.
std::uint32_t TableAt(std::string_view file, std::string_view tag)
{
    for (std::uint32_t table = 0, count = U16(file, 4); table < count; ++table)
    {
        const std::uint64_t record = 12 + 16 * std::uint64_t(table);
        if (record + 16 <= file.size() && file.substr(record, 4) == tag)
            return U32(file, record + 8);
    }
    return 0;
}

/// The place of the record that starts with the glyph, among `count` records of `size` bytes in the glyphs' order, or
/// -1 where none does.
int FindGlyph(std::string_view file, std::uint64_t first, std::uint32_t count, std::uint64_t size, std::uint16_t glyph)
{
    // Halves the span from `low` up to but not including `high`, which works only while the
    // records ascend by glyph.
    std::uint32_t low = 0;
    std::uint32_t high = count;
    while (low < high)
    {
        const std::uint32_t middle = (low + high) / 2;
        const std::uint32_t listed = U16(file, first + size * middle);
        if (listed == glyph)
            return int(middle);
        if (listed < glyph)
            low = middle + 1;
        else
            high = middle;
    }
    return -1;
}

/// The glyph's place in a coverage table, or -1 where it is not covered.
int CoverageIndex(std::string_view file, std::uint64_t at, std::uint16_t glyph)
{
    const std::uint32_t format = U16(file, at);
    const std::uint32_t count = U16(file, at + 2);
    if (format == 1)
        return FindGlyph(file, at + 4, count, 2, glyph);
    if (format != 2)
        return -1;
    // Ranges of glyphs, in order, each with the place of its first glyph.
    std::uint32_t low = 0;
    std::uint32_t high = count;
    while (low < high)
    {
        const std::uint32_t middle = (low + high) / 2;
        // Six bytes hold the first glyph, the last glyph and the first one's place. In a range
        // from 10 to 14 that starts at place 3, glyph 12 has place 5.
        const std::uint64_t range = at + 4 + 6 * std::uint64_t(middle);
        if (glyph < U16(file, range))
            high = middle;
        else if (glyph > U16(file, range + 2))
            low = middle + 1;
        else
            return int(U16(file, range + 4) + glyph - U16(file, range));
    }
    return -1;
}

// Format 1 lists classes for a run of glyphs, format 2 for ranges of them. A glyph that is not
// listed has class 0, which is a class like the others and no failure.
std::uint32_t ClassOf(std::string_view file, std::uint64_t at, std::uint16_t glyph)
{
    const std::uint32_t format = U16(file, at);
    if (format == 1)
    {
        const std::uint32_t first = U16(file, at + 2);
        return glyph >= first && glyph - first < U16(file, at + 4)
                   ? U16(file, at + 6 + 2 * std::uint64_t(glyph - first))
                   : 0;
    }
    if (format != 2)
        return 0;
    for (std::uint32_t range = 0, count = U16(file, at + 2); range < count; ++range)
    {
        const std::uint64_t record = at + 4 + 6 * std::uint64_t(range);
        if (glyph >= U16(file, record) && glyph <= U16(file, record + 2))
            return U16(file, record + 4);
    }
    return 0;
}

// Each bit set in the low byte is one field of two bytes, so format 0x5 takes 4.
std::uint32_t ValueSize(std::uint32_t format)
{
    return 2 * std::popcount(format & 0xff);
}

std::int16_t AdvanceOf(std::string_view file, std::uint64_t record, std::uint32_t format)
{
    if ((format & XAdvance) == 0)
        return 0;
    // With format 0x5 the advance lies 2 bytes in, behind one placement. The cast restores the
    // sign: 0xFFCE is -50.
    return std::int16_t(U16(file, record + ValueSize(format & PlacementsBefore)));
}

} // namespace

PairKerning::PairKerning(std::string_view file) : _file(file)
{
    // Between divides by this, so a missing or zero value leaves the default in place.
    if (const std::uint32_t head = TableAt(file, "head"); head != 0 && U16(file, head + 18) != 0)
        _unitsPerEm = float(U16(file, head + 18));
    const std::uint32_t positioning = TableAt(file, "GPOS");
    if (positioning == 0)
        return;

    const std::uint64_t features = positioning + U16(file, positioning + 6);
    const std::uint64_t lookups = positioning + U16(file, positioning + 8);
    std::vector<std::uint16_t> kerning;
    for (std::uint32_t feature = 0, count = U16(file, features); feature < count; ++feature)
    {
        const std::uint64_t record = features + 2 + 6 * std::uint64_t(feature);
        // The size is checked first because substr throws when it starts past the end.
        if (record + 6 > file.size() || file.substr(record, 4) != "kern")
            continue;
        // Offsets count from the table that holds them: a feature's from the feature list, a
        // lookup's from the lookup list, a subtable's from its lookup.
        const std::uint64_t table = features + U16(file, record + 4);
        for (std::uint32_t index = 0, indices = U16(file, table + 2); index < indices; ++index)
            kerning.push_back(std::uint16_t(U16(file, table + 4 + 2 * std::uint64_t(index))));
    }
    // Lookups apply in the order of the list, each once, whichever scripts share them.
    std::sort(kerning.begin(), kerning.end());
    // A lookup listed by two features would otherwise be added twice to the same pair.
    kerning.erase(std::unique(kerning.begin(), kerning.end()), kerning.end());

    for (const std::uint16_t index : kerning)
    {
        if (index >= U16(file, lookups))
            continue;
        const std::uint64_t lookup = lookups + U16(file, lookups + 2 + 2 * std::uint64_t(index));
        const std::uint32_t type = U16(file, lookup);
        for (std::uint32_t subtable = 0, count = U16(file, lookup + 4); subtable < count; ++subtable)
        {
            std::uint64_t at = lookup + U16(file, lookup + 6 + 2 * std::uint64_t(subtable));
            // Steps through the wrapper to the pair table itself, so that AdvanceIn need not know
            // of extensions.
            if (type == Extension && U16(file, at) == 1 && U16(file, at + 2) == PairAdjustment)
                at += U32(file, at + 4);
            else if (type != PairAdjustment)
                continue;
            // Tables of one lookup end up side by side, which Between relies on to skip the rest
            // of a lookup.
            if (at < file.size())
                _subtables.push_back({std::uint32_t(at), index});
        }
    }
}

float PairKerning::Between(std::uint16_t left, std::uint16_t right) const
{
    int total = 0;
    for (std::size_t subtable = 0; subtable < _subtables.size(); ++subtable)
    {
        // Told apart from the advance, because a pair listed with an advance of 0 still ends its
        // lookup.
        bool matched = false;
        total += AdvanceIn(_subtables[subtable], left, right, matched);
        // The first table of a lookup that holds the pair is the only one of that lookup to apply.
        while (matched && subtable + 1 < _subtables.size() &&
               _subtables[subtable + 1].lookup == _subtables[subtable].lookup)
            ++subtable;
    }
    // The sum is in font units: -80 at 2000 units to the em gives -0.04.
    return float(total) / _unitsPerEm;
}

std::int16_t PairKerning::AdvanceIn(const Subtable& subtable, std::uint16_t left, std::uint16_t right,
                                    bool& matched) const
{
    const std::uint64_t at = subtable.at;
    // A left glyph that is not covered leaves `matched` false, so the lookup's next table gets its
    // turn.
    const int index = CoverageIndex(_file, at + U16(_file, at + 2), left);
    if (index < 0)
        return 0;
    const std::uint32_t firstFormat = U16(_file, at + 4);
    const std::uint32_t secondFormat = U16(_file, at + 6);
    // Only the first glyph's advance is used, but the second's values take up room in each record
    // too.
    const std::uint32_t values = ValueSize(firstFormat) + ValueSize(secondFormat);

    if (U16(_file, at) == 1)
    {
        if (std::uint32_t(index) >= U16(_file, at + 8))
            return 0;
        // Format 1 has one set of pairs for each covered left glyph, in coverage order.
        const std::uint64_t pairs = at + U16(_file, at + 10 + 2 * std::uint64_t(index));
        const std::uint64_t size = 2 + values;
        const int second = FindGlyph(_file, pairs + 2, U16(_file, pairs), size, right);
        if (second < 0)
            return 0;
        matched = true;
        // The first 2 skips the set's count, the last one the right glyph's number ahead of the
        // values.
        return AdvanceOf(_file, pairs + 2 + size * std::uint64_t(second) + 2, firstFormat);
    }
    if (U16(_file, at) != 2)
        return 0;
    // A first glyph that the table covers is kerned by its classes, the second's class 0 among them.
    const std::uint32_t firstClass = ClassOf(_file, at + U16(_file, at + 8), left);
    const std::uint32_t secondClass = ClassOf(_file, at + U16(_file, at + 10), right);
    const std::uint32_t secondClasses = U16(_file, at + 14);
    if (firstClass >= U16(_file, at + 12) || secondClass >= secondClasses)
        return 0;
    matched = true;
    // The records form a grid with a row for each first class. With 4 second classes and 2 bytes
    // of values, classes 2 and 1 give record 9, at byte 34 of the table.
    return AdvanceOf(_file, at + 16 + (std::uint64_t(firstClass) * secondClasses + secondClass) * values, firstFormat);
}

} // namespace Engine
