#pragma once

#include "engine/Scene/Component.h"

namespace Engine
{
class Renderer;
}

namespace Tamberlo
{

/// Draws what the course's templates hold and a player never sees: nodes, points, cannons and each bot's aim.
class CourseMarkers final : public Engine::Component
{
public:
    void Construct(Engine::Renderer& renderer) { _renderer = &renderer; }

private:
    void OnLateUpdate(float seconds) override;

    Engine::Renderer* _renderer = nullptr;
};

} // namespace Tamberlo
