#pragma once

#include "engine/Core/Math.h"
#include "engine/Render/Cameras/Camera.h"
#include "engine/Render/Renderer.h"

namespace Korvane
{

/// Keeps its object facing the way that the main camera does.
class BillboardText final : public Engine::Component
{
public:
    void Construct(Engine::Renderer& renderer) { _renderer = &renderer; }

private:
    void OnActivate() override { _mainCamera = _renderer->MainCamera(); }
    void OnLateUpdate(float) override
    {
        if (_mainCamera)
            GetObject().SetRotation(Engine::LookRotation(_mainCamera->GetObject().Forward()));
    }

    Engine::Renderer* _renderer = nullptr;
    Engine::Handle<Engine::Camera> _mainCamera;
};

} // namespace Korvane
