#pragma once

#include "engine/Core/Math.h"

#include <optional>
#include <vector>

namespace Engine
{

/// Hands out places in a square, side by side on shelves of like height.
class ShelfPacker
{
public:
    explicit ShelfPacker(int side) : _side(side) {}

    /// The corner of a free place of that size, or nothing when there is none.
    std::optional<glm::ivec2> Place(glm::ivec2 size);

private:
    struct Shelf
    {
        int y = 0;
        int height = 0;
        int filled = 0;
    };

    int _side;
    int _filled = 0;
    std::vector<Shelf> _shelves;
};

} // namespace Engine
