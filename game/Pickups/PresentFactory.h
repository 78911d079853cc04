#pragma once

#include "engine/Assets/Asset.h"
#include "engine/Scene/ObjectPool.h"

namespace Engine
{
struct Mesh;
class Random;
} // namespace Engine

namespace Tamberlo
{

class Present;

/// Hands out presents in random wrappings, and takes the opened ones back.
class PresentFactory
{
public:
    PresentFactory(const Engine::Spawner& container, Engine::Assets& assets, Engine::Random& random);
    ~PresentFactory();

    /// Fills the pool, before the first `Get`.
    void Init();
    /// An active present in the pose of `parent`.
    Present& Get(Engine::Object& parent);
    /// Ignores one that is gone.
    void Return(Engine::Handle<Present> instance);

private:
    Engine::Spawner _container;
    Engine::Assets& _assets;
    Engine::Random& _random;
    std::unique_ptr<Engine::ObjectPool<Present>> _presentPool;
    std::vector<Engine::Asset<Engine::Mesh>> _presentMeshes;
};

} // namespace Tamberlo
