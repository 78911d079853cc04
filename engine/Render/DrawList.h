#pragma once

#include "engine/Render/Passes/Model.h"
#include "engine/Render/Splat.h"

#include <vector>

namespace Engine
{

/// All that one view shows.
struct DrawList
{
    std::vector<Model> models;
    std::vector<Splat> splats;

    void Clear()
    {
        models.clear();
        splats.clear();
    }
};

} // namespace Engine
