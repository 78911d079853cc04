#pragma once

#include "engine/Core/MathTypes.h"

#include <optional>
#include <string>
#include <string_view>

namespace Engine
{

/// An sRGB colour with straight alpha, each channel from 0 to 1. White unless told otherwise.
struct Color
{
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// Reads "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view text);
    std::string ToText() const;

    Vec4 ToVec4() const { return {r, g, b, a}; }
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

Color Mix(const Color& from, const Color& to, float share);

} // namespace Engine
