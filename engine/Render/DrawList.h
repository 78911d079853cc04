#pragma once

#include "engine/Render/Passes/Model.h"
#include "engine/Render/Sprite.h"

namespace Engine
{

/// All that one view shows.
struct DrawList
{
    std::vector<Model> models;
    std::vector<Sprite> sprites;

    void Clear()
    {
        models.clear();
        sprites.clear();
    }
};

} // namespace Engine
