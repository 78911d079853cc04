#pragma once

#include <string_view>

namespace Engine
{

/// Removes the first letter from a UTF-8 text that is not empty. Bytes that make no letter read as a question mark.
char32_t TakeLetter(std::string_view& text);

} // namespace Engine
