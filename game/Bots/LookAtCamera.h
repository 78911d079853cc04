#pragma once

#include "engine/Render/Cameras/Camera.h"
#include "engine/Render/Renderer.h"
#include "engine/Scene/Object.h"

namespace Tamberlo
{

/// Keeps its object turned as the main camera is, so that a text on it reads level.
class LookAtCamera final : public Engine::Component
{
public:
    void Construct(Engine::Renderer& renderer) { _renderer = &renderer; }

private:
    void OnStart() override { _mainCamera = _renderer->MainCamera(); }

    // Late, because the character that carries it turns after the updates.
    void OnLateUpdate(float) override
    {
        if (_mainCamera)
            GetObject().SetRotation(_mainCamera->GetObject().Rotation());
    }

    const Engine::Renderer* _renderer = nullptr;
    Engine::Handle<Engine::Camera> _mainCamera;
};

} // namespace Tamberlo
