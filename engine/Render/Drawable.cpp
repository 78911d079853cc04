/*
 * Keeps the stage's list of drawables in step with activation; `Construct` must come first, since
 * both hooks go through `_stage`.
 */
#include "engine/Render/Drawable.h"

#include "engine/Render/Renderer.h"

namespace Engine
{

void Drawable::Construct(Renderer& renderer)
{
    _stage = &renderer.stage;
}

void Drawable::OnActivate()
{
    _stage->drawables.push_back(this);
}

void Drawable::OnDeactivate()
{
    std::erase(_stage->drawables, this);
}

} // namespace Engine
