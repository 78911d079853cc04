#include "engine/Canvas/Typography/PairKerning.h"

#include <gtest/gtest.h>

#include <string>

using namespace Engine;

namespace
{

/// Big-endian bytes, with offsets filled in once what they point at is laid down.
struct Bytes
{
    std::string data;

    std::size_t Here() const { return data.size(); }
    Bytes& U16(std::uint32_t value)
    {
        data += char(value >> 8);
        data += char(value);
        return *this;
    }
    Bytes& U32(std::uint32_t value) { return U16(value >> 16).U16(value & 0xffff); }
    Bytes& Tag(std::string_view tag)
    {
        data += tag;
        return *this;
    }
    void Patch16(std::size_t at, std::size_t value)
    {
        data[at] = char(value >> 8);
        data[at + 1] = char(value);
    }
    void Patch32(std::size_t at, std::size_t value)
    {
        Patch16(at, value >> 16);
        Patch16(at + 2, value & 0xffff);
    }
};

/// A font of 1000 units an em whose kerning feature holds two lookups: pairs listed glyph by glyph, with a second
/// table behind them that must not count; and pairs of classes, reached through an extension. A ligature feature's
/// lookup kerns too, and must be left alone.
std::string KerningFont()
{
    Bytes font;
    font.U32(0x00010000).U16(2).U16(0).U16(0).U16(0);
    const std::size_t headRecord = font.Here();
    font.Tag("head").U32(0).U32(0).U32(54);
    const std::size_t positioningRecord = font.Here();
    font.Tag("GPOS").U32(0).U32(0).U32(0);

    font.Patch32(headRecord + 8, font.Here());
    font.data.append(18, '\0');
    font.U16(1000);
    font.data.append(34, '\0');

    const std::size_t gpos = font.Here();
    font.Patch32(positioningRecord + 8, gpos);
    font.U32(0x00010000).U16(0).U16(10).U16(0);
    // The features' list, with their tables 14 and 20 bytes into it.
    font.U16(2).Tag("liga").U16(14).Tag("kern").U16(20);
    font.U16(0).U16(1).U16(0);
    font.U16(0).U16(2).U16(1).U16(2);

    const std::size_t lookups = font.Here();
    font.Patch16(gpos + 8, lookups - gpos);
    font.U16(3);
    const std::size_t lookupOffsets = font.Here();
    font.U16(0).U16(0).U16(0);

    const auto pairsOfGlyphs = [&](std::size_t lookup, std::int16_t firstAdvance) -> std::size_t
    {
        const std::size_t table = font.Here();
        font.U16(1).U16(0).U16(0x4).U16(0).U16(2).U16(0).U16(0);
        font.Patch16(table + 2, font.Here() - table);
        font.U16(1).U16(2).U16(10).U16(20);
        font.Patch16(table + 10, font.Here() - table);
        font.U16(2).U16(11).U16(std::uint16_t(firstAdvance)).U16(30).U16(std::uint16_t(-70));
        font.Patch16(table + 12, font.Here() - table);
        font.U16(1).U16(21).U16(40);
        return table - lookup;
    };

    // Lookup 0: the ligatures' pairs.
    std::size_t lookup = font.Here();
    font.Patch16(lookupOffsets, lookup - lookups);
    font.U16(2).U16(0).U16(1).U16(8);
    pairsOfGlyphs(lookup, -1000);

    // Lookup 1: pairs of glyphs, then a table that covers the first of them again.
    lookup = font.Here();
    font.Patch16(lookupOffsets + 2, lookup - lookups);
    font.U16(2).U16(0).U16(2).U16(0).U16(0);
    font.Patch16(lookup + 6, pairsOfGlyphs(lookup, -50));
    font.Patch16(lookup + 8, pairsOfGlyphs(lookup, -500));

    // Lookup 2: pairs of classes behind an extension, with placements before the advance.
    lookup = font.Here();
    font.Patch16(lookupOffsets + 4, lookup - lookups);
    font.U16(9).U16(0).U16(1).U16(8);
    const std::size_t extension = font.Here();
    font.U16(1).U16(2).U32(8);
    const std::size_t table = font.Here();
    font.U16(2).U16(0).U16(0x5).U16(0).U16(0).U16(0).U16(2).U16(2);
    font.U16(0).U16(0).U16(0).U16(0).U16(0).U16(0).U16(7).U16(std::uint16_t(-30));
    font.Patch16(table + 2, font.Here() - table);
    font.U16(2).U16(1).U16(40).U16(42).U16(0);
    font.Patch16(table + 8, font.Here() - table);
    font.U16(1).U16(40).U16(3).U16(1).U16(1).U16(0);
    font.Patch16(table + 10, font.Here() - table);
    font.U16(2).U16(1).U16(50).U16(51).U16(1);
    EXPECT_EQ(table - extension, 8u);
    return font.data;
}

} // namespace

TEST(PairKerning, ReadsPairsOfGlyphsAndOfClassesUnderTheKerningFeatureOnly)
{
    const std::string file = KerningFont();
    const PairKerning kerning(file);
    const std::tuple<std::uint16_t, std::uint16_t, float> cases[] = {
        {10, 11, -0.05f}, {10, 30, -0.07f}, {20, 21, 0.04f}, {10, 21, 0}, {11, 10, 0},
        {40, 50, -0.03f}, {41, 51, -0.03f}, {42, 50, 0},     {43, 50, 0}, {40, 52, 0},
    };
    for (const auto& [left, right, ems] : cases)
        EXPECT_FLOAT_EQ(kerning.Between(left, right), ems) << left << " " << right;
}

TEST(PairKerning, ACutOffOrMissingTableKernsNothingAndReadsNoFurther)
{
    const std::string whole = KerningFont();
    // Each cut is a string of its own, so that reading past its end is caught.
    for (std::size_t size = 0; size < whole.size(); ++size)
    {
        const std::string cut = whole.substr(0, size);
        const PairKerning kerning(cut);
        for (const std::uint16_t left : {10, 20, 40, 41})
            EXPECT_LE(std::abs(kerning.Between(left, 11) + kerning.Between(left, 50)), 0.07f) << size;
    }
    EXPECT_EQ(PairKerning("not a font").Between(10, 11), 0);
}
