#pragma once

#include "engine/Render/Cameras/Camera.h"
#include "engine/Scene/Linker.h"

namespace Korvane
{

/// Makes one of the game's two cameras something that can be asked for by type.
class CameraHolder : public Engine::Component
{
public:
    void Describe(Engine::Fields& fields) override { fields.Required("Camera", Camera); }

    Engine::Handle<Engine::Camera> Camera;
};

class MainCamera final : public CameraHolder
{
};

class UICamera final : public CameraHolder
{
};

} // namespace Korvane
