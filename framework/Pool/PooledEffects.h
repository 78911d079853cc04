#pragma once

#include "engine/Assets/Assets.h"
#include "engine/Container/Scope.h"
#include "engine/Render/Particles/EffectPool.h"
#include "framework/Pool/IPoolLocator.h"

namespace Korvane
{

/// Registers a pool of the effect template at `path`.
inline void CreateEffectPool(Engine::Scope& scope, const std::string& id, std::string_view path, int capacity)
{
    const auto source = scope.Resolve<Engine::Assets>().Load<Engine::Template>(path);
    scope.Resolve<IPoolLocator>().RegisterPool(std::make_unique<Engine::EffectPool>(scope, source, capacity), id);
}

/// Plays an effect of that pool there. The pool is looked up each time, since a scene load may replace it.
inline Engine::ParticleSystem& PlayEffect(const IPoolLocator& pools, std::string_view id, Engine::Vec3 position)
{
    return pools.GetPool<Engine::EffectPool>(id)->Rent(position);
}

} // namespace Korvane
