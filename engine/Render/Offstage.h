#pragma once

#include "engine/Render/Renderer.h"
#include "engine/Scene/Component.h"

namespace Engine
{

/// Hides its object and all below it from the cameras. `Renderer::DrawModel` still shows them.
class Offstage final : public Component
{
public:
    void Construct(Renderer& renderer) { _stage = &renderer.stage; }

private:
    void OnActivate() override { _stage->offstage.push_back(&GetObject()); }
    void OnDeactivate() override { std::erase(_stage->offstage, &GetObject()); }

    Stage* _stage = nullptr;
};

} // namespace Engine
