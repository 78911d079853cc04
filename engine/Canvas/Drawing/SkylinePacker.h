#pragma once

#include "engine/Core/MathTypes.h"

#include <optional>
#include <vector>

namespace Engine
{
/// Hands out places in a square, each as low as it will go on top of those before it.
class SkylinePacker
{
public:
    explicit SkylinePacker(int side) : _side(side), _heights(static_cast<std::size_t>(side / ColumnWidth)) {}

    /// The corner of a free place of that size, or nothing when there is none.
    std::optional<glm::ivec2> Place(glm::ivec2 size);

private:
    static constexpr int ColumnWidth = 4;

    int _side;
    /// How far up each column is taken.
    std::vector<int> _heights;
};

} // namespace Engine
