/*
 * Lends out particle effects and counts one as free once its object is inactive. The capacity is
 * made up front but is no limit, since Rent grows the pool when it finds none idle.
 */
#include "engine/Render/Particles/EffectPool.h"

#include "engine/Scene/World.h"

#include <algorithm>

namespace Engine
{

EffectPool::EffectPool(Scope& scope, Asset<Template> source, int capacity)
    : _spawner(scope.Resolve<World>(), scope.Outermost()), _source(source)
{
    for (int i = 0; i < capacity; ++i)
        Grow();
}

// The effects are kept across scenes, so the pool destroys them itself, passing over handles that
// have emptied.
EffectPool::~EffectPool()
{
    for (const Handle<ParticleSystem>& effect : _effects)
        if (effect)
            effect->GetObject().Destroy();
}

ParticleSystem& EffectPool::Rent(Vec3 position, Quat rotation)
{
    // Emptied handles go first, because the search looks through the rest without a check.
    std::erase(_effects, Handle<ParticleSystem>());
    const auto idle = std::find_if(_effects.begin(), _effects.end(),
                                   [](const auto& effect) { return !effect->GetObject().IsActiveSelf(); });
    ParticleSystem& effect = idle == _effects.end() ? Grow() : **idle;
    effect.GetObject().SetPose(position, rotation);
    effect.GetObject().SetActive(true);
    effect.Play();
    return effect;
}

ParticleSystem& EffectPool::Grow()
{
    ParticleSystem& effect = _spawner.Spawn<ParticleSystem>(_source, {.active = false});
    effect.GetObject().KeepAcrossScenes();
    effect.DeactivateWhenDone();
    _effects.emplace_back(&effect);
    return effect;
}

} // namespace Engine
