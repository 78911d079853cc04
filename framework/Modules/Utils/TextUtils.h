#pragma once

#include <string>
#include <string_view>

namespace Korvane::TextUtils
{

/// Only ASCII letters change, so that an identifier reads the same in every locale.
inline std::string ToUpper(std::string_view text)
{
    std::string upper(text);
    for (char& letter : upper)
        if (letter >= 'a' && letter <= 'z')
            letter = static_cast<char>(letter - 'a' + 'A');
    return upper;
}

/// How a flag is spelt in log lines.
inline std::string_view Flag(bool value)
{
    return value ? "True" : "False";
}

} // namespace Korvane::TextUtils
