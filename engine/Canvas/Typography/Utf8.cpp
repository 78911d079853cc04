/*
 * Converts one code point at a time; the lead byte alone settles how many continuation bytes, of
 * six bits each, follow.
 */
#include "engine/Canvas/Typography/Utf8.h"

namespace Engine
{

char32_t TakeLetter(std::string_view& text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80)
        return lead;
    // 0x80 to 0xc1 are stray continuation bytes or leads of overlong forms, and leads above 0xf4
    // would pass U+10FFFF.
    if (lead < 0xc2 || lead > 0xf4)
        return '?';

    int following = lead >= 0xf0 ? 3 : lead >= 0xe0 ? 2 : 1;
    char32_t letter = lead & (0x3f >> following);
    for (; following > 0; --following)
    {
        // The byte that does not fit stays in the text, so the next call starts afresh with it.
        if (text.empty() || (text.front() & 0xc0) != 0x80)
            return '?';
        letter = letter << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return letter;
}

void AppendLetter(std::string& text, char32_t letter)
{
    const int following = letter < 0x80 ? 0 : letter < 0x800 ? 1 : letter < 0x10000 ? 2 : 3;
    constexpr unsigned char Leads[] = {0x00, 0xc0, 0xe0, 0xf0};
    text += static_cast<char>(Leads[following] | (letter >> 6 * following));
    for (int shift = 6 * (following - 1); shift >= 0; shift -= 6)
        text += static_cast<char>(0x80 | ((letter >> shift) & 0x3f));
}

} // namespace Engine
