#pragma once

#include <string>
#include <string_view>

namespace Engine
{

/// Removes the first letter from a UTF-8 text that is not empty. Bytes that make no letter read as a question mark.
char32_t TakeLetter(std::string_view& text);
/// Writes a letter, which must be a Unicode scalar value, at the end of a UTF-8 text.
void AppendLetter(std::string& text, char32_t letter);

} // namespace Engine
