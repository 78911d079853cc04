/*
 * Tries each run of columns wide enough and takes the lowest, the leftmost among equals.
 */
#include "engine/Canvas/Drawing/SkylinePacker.h"

#include <algorithm>

namespace Engine
{
std::optional<glm::ivec2> SkylinePacker::Place(glm::ivec2 size)
{
    // Rounds up: a width of 5 takes two columns.
    const int columns = (size.x + ColumnWidth - 1) / ColumnWidth;
    glm::ivec2 lowest(0, _side);
    for (int column = 0; column + columns <= std::ssize(_heights); ++column)
    {
        const auto first = _heights.begin() + column;
        // The highest column carries the piece, and gaps beneath it are lost.
        if (const int height = *std::max_element(first, first + columns); height < lowest.y)
            lowest = {column, height};
    }
    if (lowest.y + size.y > _side)
        return std::nullopt;
    std::fill_n(_heights.begin() + lowest.x, columns, lowest.y + size.y);
    return glm::ivec2(lowest.x * ColumnWidth, lowest.y);
}

} // namespace Engine
