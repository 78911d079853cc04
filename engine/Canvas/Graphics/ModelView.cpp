/*
 * Draws a model into an off-screen picture at every paint and lays that picture over its area. The
 * object stays listed in the renderer's stage from creation to destruction, while the picture is
 * dropped at deactivation.
 */
#include "engine/Canvas/Graphics/ModelView.h"

#include "engine/Canvas/Drawing/CanvasBatch.h"
#include "engine/Render/Renderer.h"
#include "engine/Scene/Linker.h"

namespace Engine
{
namespace
{

constexpr float MostPixels = 2048;

} // namespace

void ModelView::Describe(Fields& fields)
{
    Graphic::Describe(fields);
    fields("model", _model)("framing", framing);
}

void ModelView::Paint(CanvasBatch& batch, const Area& area)
{
    if (area.IsEmpty())
        return;
    const Vec2 wanted = area.Size() * batch.PixelsPerUnit();
    // Holds the longer side to 2048 and keeps the proportions: 4096 by 1024 becomes 2048 by 512.
    const glm::ivec2 size = glm::ceil(wanted * std::min(MostPixels / std::max(wanted.x, wanted.y), 1.f));
    if (!_picture || _picture->Size() != size)
        _picture.emplace(size);
    _renderer->DrawModel(_model ? *_model : GetObject(), framing, *_picture);
    batch.AddTexture(area, _picture->GetTexture(), ShownColor());
}

void ModelView::OnCreate()
{
    _renderer->stage.offstage.push_back(&GetObject());
}

void ModelView::OnDestroy()
{
    std::erase(_renderer->stage.offstage, &GetObject());
}

} // namespace Engine
