#pragma once

#include "engine/Canvas/Graphics/Graphic.h"
#include "engine/Render/Gpu/RenderTarget.h"
#include "engine/Render/ModelFraming.h"
#include "engine/Scene/Handle.h"

namespace Engine
{

class Renderer;

/// Shows the meshes and particles below its object in its rectangle, live, and keeps them out of the world.
class ModelView final : public Graphic
{
public:
    ModelFraming framing;

    void Construct(Renderer& renderer) { _renderer = &renderer; }
    void Describe(Fields& fields) override;

    void Paint(CanvasBatch& batch, const Area& area) override;

private:
    void OnCreate() override;
    void OnDeactivate() override { _picture.reset(); }
    void OnDestroy() override;

    Renderer* _renderer = nullptr;
    /// The descendant to frame, so that it keeps its size while it turns; by default all of them.
    Handle<Object> _model;
    std::optional<RenderTarget> _picture;
};

} // namespace Engine
