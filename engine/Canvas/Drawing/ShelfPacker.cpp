/*
 * Fills shelves from left to right, and stacks a new shelf on the others when none suits; places
 * are never given back.
 */
#include "engine/Canvas/Drawing/ShelfPacker.h"

namespace Engine
{

std::optional<glm::ivec2> ShelfPacker::Place(glm::ivec2 size)
{
    for (Shelf& shelf : _shelves)
    {
        // On a shelf 30 high, a height of 20 is accepted and 19 is not.
        const bool wastesLittle = size.y * 3 >= shelf.height * 2;
        if (size.y <= shelf.height && wastesLittle && shelf.filled + size.x <= _side)
        {
            shelf.filled += size.x;
            return glm::ivec2(shelf.filled - size.x, shelf.y);
        }
    }
    if (size.x > _side || _filled + size.y > _side)
        return std::nullopt;
    _shelves.push_back({.y = _filled, .height = size.y, .filled = size.x});
    _filled += size.y;
    return glm::ivec2(0, _shelves.back().y);
}

} // namespace Engine
