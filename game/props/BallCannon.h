#pragma once

#include "engine/Assets/Asset.h"
#include "engine/Core/Random.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Event.h"
#include "engine/Scene/Template.h"

namespace Tamberlo
{

/// Fires a ball at regular times, anywhere in the half circle about its aim. The balls are its children.
class BallCannon final : public Engine::Component
{
public:
    void Construct(Engine::Random& random) { _random = &random; }
    void Describe(Engine::Fields& fields) override;

    void SpawnBall();

private:
    void OnStart() override;

    Engine::Random* _random = nullptr;
    Engine::Asset<Engine::Template> _ballPrefab;
    float _cooldown = 0;
    /// The impulse, in the cannon's own frame.
    Engine::Vec3 _force{0};
    Engine::Event<> _fired;
};

} // namespace Tamberlo
