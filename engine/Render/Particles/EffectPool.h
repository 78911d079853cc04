#pragma once

#include "engine/Render/Particles/ParticleSystem.h"
#include "engine/Scene/ObjectPool.h"

namespace Engine
{

/// Hands out the effects of one template, which has a `ParticleSystem` at its top. They come back by themselves when
/// they have died away, more are made when none is free, and they live as long as the pool, through scene loads.
class EffectPool final : public IPool
{
public:
    /// Any scope will do: the effects are injected by the outermost.
    EffectPool(Scope& scope, Asset<Template> source, int capacity);
    EffectPool(const EffectPool&) = delete;
    ~EffectPool() override;

    /// An effect that has just begun to play there.
    ParticleSystem& Rent(Vec3 position, Quat rotation = NoRotation);

private:
    ParticleSystem& Grow();

    Spawner _spawner;
    Asset<Template> _source;
    std::vector<Handle<ParticleSystem>> _effects;
};

} // namespace Engine
