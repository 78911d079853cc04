/*
 * Converts colours to and from hexadecimal text and blends them channel by channel.
 */
#include "engine/Core/Color.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace Engine
{

std::optional<Color> Color::Parse(std::string_view text)
{
    if ((text.size() != 7 && text.size() != 9) || text.front() != '#')
        return std::nullopt;
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Stopping short of the end means that a character was no hexadecimal digit.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end)
        return std::nullopt;
    // Six digits get an opaque alpha: #ff8000 becomes 0xff8000ff, which gives r 1, g 128/255, b 0
    // and a 1.
    if (text.size() == 7)
        bits = bits << 8 | 0xff;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

std::string Color::ToText() const
{
    // Clamping keeps each channel to two digits; rounding brings back the byte that Parse read.
    const auto byte = [](float channel) { return std::lround(std::clamp(channel, 0.0f, 1.0f) * 255); };
    const std::string opaque = fmt::format("#{:02x}{:02x}{:02x}", byte(r), byte(g), byte(b));
    return a >= 1 ? opaque : fmt::format("{}{:02x}", opaque, byte(a));
}

Color Mix(const Color& from, const Color& to, float share)
{
    const Vec4 mixed = glm::mix(from.ToVec4(), to.ToVec4(), share);
    return {mixed.x, mixed.y, mixed.z, mixed.w};
}

} // namespace Engine
