#include "engine/Canvas/Typography/Utf8.h"

namespace Engine
{

char32_t TakeLetter(std::string_view& text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80)
        return lead;
    if (lead < 0xc2 || lead > 0xf4)
        return '?';

    int following = lead >= 0xf0 ? 3 : lead >= 0xe0 ? 2 : 1;
    char32_t letter = lead & (0x3f >> following);
    for (; following > 0; --following)
    {
        if (text.empty() || (text.front() & 0xc0) != 0x80)
            return '?';
        letter = letter << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return letter;
}

} // namespace Engine
