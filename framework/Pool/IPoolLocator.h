#pragma once

#include "engine/Scene/ObjectPool.h"

namespace Korvane
{

namespace PlayerPoolIds
{
inline constexpr const char* PlayerJumpVfx = "player_jump_vfx";
inline constexpr const char* PlayerDoubleJumpVfx = "player_double_jump_vfx";
inline constexpr const char* PlayerStepVfx = "player_step_vfx";
} // namespace PlayerPoolIds

/// Owns the object pools, by id. `Pool` is a pool's class: an `EffectPool` or an `ObjectPool` of some component.
class IPoolLocator
{
public:
    virtual ~IPoolLocator() = default;

    /// None when the pool is of another class; throws for an unknown id.
    template <class Pool>
    Pool* GetPool(std::string_view id) const
    {
        return dynamic_cast<Pool*>(&Find(id));
    }

    /// Replaces, and frees, an earlier pool of that id.
    virtual void RegisterPool(std::unique_ptr<Engine::IPool> pool, const std::string& id) = 0;
    virtual void UnregisterPool(const std::string& id) = 0;

private:
    virtual Engine::IPool& Find(std::string_view id) const = 0;
};

} // namespace Korvane
